/*
 * Filters a page's arguments down to those its source may set and the command line parser accepts.
 * Each option is checked against its declared level, then tried together with the ones already
 * kept.
 */
#include "app/PageOptions.h"

#include <exception>

#include "app/CommandLine.h"
#include "app/GameOptions.h"
#include "platform/Log.h"

std::vector<std::string> KeepPageOptions(const std::vector<std::string>& args, bool fromLink) {
    // The InPage values are compared by order: an option declared below `least` is dropped.
    const InPage least = fromLink ? InPage::Link : InPage::Developer;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const GameOption* option = FindGameOption(args[i]);
        if (option == nullptr || option->inPage < least) {
            platform::Log::Error("page: option '" + args[i] + "' does not apply in a page; ignored");
            // Its value goes with it, not reported as an option of its own.
            if (option != nullptr && option->takes == OptionTakes::OneValue) ++i;
            continue;
        }
        // The trial is made on a copy, so an option that ParseCommandLine refuses, alone or in
        // combination with earlier ones, leaves `kept` as it was.
        std::vector<std::string> tried = kept;
        tried.push_back(args[i]);
        if (option->takes == OptionTakes::OneValue && i + 1 < args.size()) tried.push_back(args[++i]);
        try {
            ParseCommandLine(tried);
            kept = std::move(tried);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("page: ") + e.what() + "; ignored");
        }
    }
    return kept;
}
