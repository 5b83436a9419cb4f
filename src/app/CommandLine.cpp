/*
 * Turns the arguments into a CommandLine in two steps: a walk that looks each option up in the
 * option table and lets its apply function set the fields, then the checks that need the whole
 * line. An unknown option or a missing value ends the walk with std::invalid_argument.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "app/GameOptions.h"
#include "app/OptionNumbers.h"

namespace {

// A level generator's --size is the boards', in cells; otherwise the screen's, in pixels.
void ReadSize(CommandLine& line) {
    if (line.sizeText.empty()) return;
    if (!line.generateLevels.empty()) {
        line.boardSizes = line.sizeText;
        // Called only for its throw: a malformed list stops the parse here, while the text itself
        // is what gets kept.
        ParseBoardSizes(line.sizeText);
        return;
    }
    const auto x = line.sizeText.find('x');
    if (x == std::string::npos) throw std::invalid_argument("--size: expected WxH, got '" + line.sizeText + "'");
    line.width = static_cast<int>(OptionWholeNumber("--size", line.sizeText.substr(0, x), 16, 8192));
    line.height = static_cast<int>(OptionWholeNumber("--size", line.sizeText.substr(x + 1), 16, 8192));
}

}  // namespace

std::vector<std::pair<int, int>> ParseBoardSizes(const std::string& text) {
    std::vector<std::pair<int, int>> sizes;
    std::size_t from = 0;
    // With <=, "3x3," still yields its empty last piece, which has no 'x' and throws; empty text
    // does the same.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string one = text.substr(from, comma - from);
        const auto x = one.find('x');
        if (x == std::string::npos) throw std::invalid_argument("--size: expected CxL (columns x lines), got '" + one + "'");
        sizes.push_back({static_cast<int>(OptionWholeNumber("--size", one.substr(0, x), 3, 6)),
                         static_cast<int>(OptionWholeNumber("--size", one.substr(x + 1), 3, 6))});
        from = comma + 1;
    }
    return sizes;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& given = args[i];
        const GameOption* option = FindGameOption(given);
        if (option == nullptr) throw std::invalid_argument("unknown option '" + given + "' (see --help)");
        const std::size_t firstValue = i + 1;
        if (option->takes != OptionTakes::Nothing) {
            if (firstValue >= args.size()) throw std::invalid_argument(given + ": needs a value");
            // i moves to the last value taken, so "--merge-packs out a b" passes three values and
            // the loop resumes after b. For a switch i stays put and the span is empty.
            i = firstValue;
            if (option->takes == OptionTakes::OneThenWords)
                while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) ++i;
        }
        option->apply(line, OptionUse{given, std::span(args).subspan(firstValue, i + 1 - firstValue)});
    }
    // Waits for the loop's end because --generate-levels may follow --size.
    ReadSize(line);
    if (line.scene.empty()) throw std::invalid_argument("--scene: needs a name");
    return line;
}
