/*
 * Filters a page's arguments one option at a time. Each listed option goes with its values into a
 * copy of what was kept so far, and the copy takes over only if ParseCommandLine accepts it.
 */
#include "app/PageOptions.h"

#include <exception>
#include <map>

#include "app/CommandLine.h"
#include "platform/Log.h"

std::vector<std::string> KeepPageOptions(const std::vector<std::string>& args) {
    // Option -> how many values follow it.
    static const std::map<std::string, int> kInPage = {
        {"--lang", 1}, {"--ads", 1}, {"--ads-delay", 1}, {"--seed", 1}, {"--dev", 0}, {"--autoplay", 0}};
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto found = kInPage.find(args[i]);
        if (found == kInPage.end()) {
            platform::Log::Error("page: option '" + args[i] + "' does not apply in a page; ignored");
            continue;
        }
        std::vector<std::string> tried = kept;
        tried.push_back(args[i]);
        // Stops at the end of args, so a trailing --seed is tried without its value and the parser
        // decides.
        for (int v = 0; v < found->second && i + 1 < args.size(); ++v) tried.push_back(args[++i]);
        try {
            ParseCommandLine(tried);
            kept = std::move(tried);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("page: ") + e.what() + "; ignored");
        }
    }
    return kept;
}
