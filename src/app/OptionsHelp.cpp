/*
 * Writes the declared options out twice: as plain help text in two aligned columns, and as a
 * Markdown table. Both walk GameOptions() in its declared order, so a new option appears in each
 * without a change here. The help makes two passes, since the width of the first column must be
 * known before a line can be padded or wrapped.
 */
#include "app/OptionsHelp.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/GameOptions.h"

namespace {

constexpr std::size_t kHelpWidth = 80;

// A missing value name or short name leaves no separator behind. CommandLineHelp measures and
// prints through this same function, which keeps the column width true.
std::string OptionUsage(const GameOption& option) {
    std::string usage(option.name);
    if (!option.valueName.empty()) usage += " " + std::string(option.valueName);
    if (!option.shortName.empty()) usage += ", " + std::string(option.shortName);
    return usage;
}

std::string WithoutBackquotes(std::string_view text) {
    std::string plain;
    std::copy_if(text.begin(), text.end(), std::back_inserter(plain), [](char c) { return c != '`'; });
    return plain;
}

// The meaning's words in lines that end before kHelpWidth, each line after the first indented.
std::string WrappedHelpText(const std::string& text, std::size_t indent) {
    std::istringstream words(text);
    std::string out, line;
    for (std::string word; words >> word;) {
        // `line` does not include the indent, so it is added here. With indent 30 and 44
        // characters in the line, a word of 5 makes 30 + 44 + 1 + 5 = 80 and stays, while one of 6
        // wraps. A word too long for any line still goes out whole, because an empty line never
        // wraps.
        if (!line.empty() && indent + line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line + "\n";
}

const char* OptionGroupTitle(OptionGroup group) {
    switch (group) {
    case OptionGroup::Running: return "Running";
    case OptionGroup::LevelTools: return "Level tools";
    case OptionGroup::Testing: return "Testing and bug reports";
    }
    return "";
}

std::string MarkdownCellText(std::string text) {
    // After the insert the pipe stands at at + 1, so the search goes on from at + 2. A step of 1
    // would find the same pipe again and never end. "a|b" becomes "a\|b".
    for (std::size_t at = 0; (at = text.find('|', at)) != std::string::npos; at += 2) text.insert(at, "\\");
    return text;
}

}  // namespace

std::string CommandLineHelp() {
    std::size_t column = 0;
    for (const GameOption& option : GameOptions()) column = std::max(column, OptionUsage(option).size());
    // Two spaces before the usage and two after it: with a widest usage of 24, meanings start
    // after 28 characters.
    const std::size_t indent = 2 + column + 2;

    std::string help =
        "usage: donutdrop [options]\n"
        "       donutdrop settings list|get KEY|set [--int|--string] KEY VALUE|reset [--settings PATH]\n";
    std::optional<OptionGroup> group;
    for (const GameOption& option : GameOptions()) {
        // `group` starts empty, so the first option always prints a title. A title is printed at
        // each change of group, so options of one group must stand together in the declaration or
        // its title repeats.
        if (option.group != group) {
            group = option.group;
            help += std::string("\n") + OptionGroupTitle(option.group) + "\n";
        }
        std::string usage = OptionUsage(option);
        // `column` is the longest usage, so this pads and never cuts.
        usage.resize(column, ' ');
        help += "  " + usage + "  " + WrappedHelpText(WithoutBackquotes(option.meaning), indent);
    }
    help +=
        "\n--input files over 32 MiB and --pack files over 16 MiB are refused.\n"
        "Exit codes: 0 done, 1 the screenshot or the scene dump not written, 2 bad usage,\n"
        "3 the game cannot start, 4 autoplay gave up on a level it cannot win\n";
    return help;
}

std::string OptionsMarkdownTable() {
    std::string table = "| option | what it does |\n|---|---|\n";
    for (const GameOption& option : GameOptions()) {
        std::string usage = "`" + std::string(option.name);
        if (!option.valueName.empty()) usage += " " + std::string(option.valueName);
        usage += "`";
        if (!option.shortName.empty()) usage += ", `" + std::string(option.shortName) + "`";
        // A pipe ends a table cell even between backquotes, so the usage is escaped as well as the
        // meaning.
        table += "| " + MarkdownCellText(usage) + " | " + MarkdownCellText(std::string(option.meaning)) + " |\n";
    }
    return table;
}
