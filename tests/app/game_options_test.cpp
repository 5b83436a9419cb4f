// The options are declared once: the parser, --help, the page's allowed options and the
// README's table all come from that list, and none of them may drift from it.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameOptions.h"
#include "app/OptionsHelp.h"
#include "app/PageOptions.h"

namespace {

using OptionArgs = std::vector<std::string>;

// The lines of README.md's table of options, from its header row to its last row.
std::string ReadmeOptionsTable() {
    // The README is looked for in the folder above the assets. If it cannot be opened, or its
    // header row is worded differently, nothing is collected and the empty string returned cannot
    // match a table that has rows.
    std::ifstream readme(std::string(DONUT_SOURCE_ASSETS) + "/../README.md");
    std::string table;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "| option | what it does |") inTable = true;
        // With position 0, rfind looks only at the start of the line, so the first line not
        // beginning with '|', an empty one included, ends the table. The header row begins with
        // '|' itself and passes.
        if (inTable && line.rfind('|', 0) != 0) break;
        // getline strips the newline, so it is put back after each row, the last one too; the
        // declared table has to end in a newline to match.
        if (inTable) table += line + "\n";
    }
    return table;
}

TEST(GameOptions, TheReadmeTableIsMadeFromTheDeclaration) {
    const std::string expected = OptionsMarkdownTable();
    EXPECT_EQ(ReadmeOptionsTable(), expected)
        << "README.md's table of options is written from src/app/GameOptions.cpp; it should read:\n\n"
        << expected;
}

// Words separated by single spaces, without the README's backquotes.
std::string Flattened(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '`') continue;
        const bool blank = c == ' ' || c == '\n';
        // A newline is stored as ' ', so checking the last character is enough to join a run of
        // blanks: "a\n  b" becomes "a b". Blanks at the start vanish, but one at the end stays.
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

TEST(GameOptions, HelpListsEveryOptionWithItsMeaning) {
    const std::string help = Flattened(CommandLineHelp());
    for (const GameOption& option : GameOptions()) {
        // The spaces around the usage make it match whole words: without the closing one, "--ads"
        // could be found inside "--ads-delay". The value's name comes before the comma and the
        // short name after it.
        std::string usage = " " + std::string(option.name);
        if (!option.valueName.empty()) usage += " " + std::string(option.valueName);
        if (!option.shortName.empty()) usage += ", " + std::string(option.shortName);
        EXPECT_NE(help.find(usage + " "), std::string::npos) << usage;
        // Both sides are flattened, so a meaning that the help wraps over several lines is still
        // found.
        EXPECT_NE(help.find(Flattened(option.meaning)), std::string::npos) << usage;
    }
}

TEST(GameOptions, EachNameIsDeclaredOnce) {
    std::set<std::string_view> names;
    for (const GameOption& option : GameOptions()) {
        EXPECT_EQ(option.name.rfind("--", 0), 0u) << option.name;
        // Long and short names go into one set, so a short name may not repeat any other name
        // either.
        EXPECT_TRUE(names.insert(option.name).second) << option.name;
        if (!option.shortName.empty()) {
            EXPECT_TRUE(names.insert(option.shortName).second) << option.shortName;
        }
        // Addresses are compared, not contents: the lookup has to return the entry in the list
        // itself. A copy would fail here, and so would an earlier entry with the same name.
        EXPECT_EQ(FindGameOption(option.name), &option);
    }
    EXPECT_EQ(FindGameOption("--no-such-option"), nullptr);
}

TEST(GameOptions, ALinkSetsOnlyAPlayersChoicesAndTheDevelopersPageTheOptionsOfAPage) {
    std::set<std::string_view> fromLink, developer;
    for (const GameOption& option : GameOptions()) {
        if (option.inPage == InPage::No) continue;
        (option.inPage == InPage::Link ? fromLink : developer).insert(option.name);
        EXPECT_NE(option.takes, OptionTakes::OneThenWords) << option.name << ": a page takes one value at most";
    }
    // Both sets are compared whole, so opening another option to a page fails here until it is
    // added to the list.
    EXPECT_EQ(fromLink, (std::set<std::string_view>{"--lang", "--size", "--level"}));
    EXPECT_EQ(developer, (std::set<std::string_view>{"--ads", "--ads-delay", "--seed", "--dev", "--autoplay"}));
}

TEST(PageOptions, KeepsWhatTheAddressMaySetWithTheirValuesAndDropsTheRest) {
    // A dropped option takes its value along, so no stray "3" is left from --frames, while the
    // unknown option does not swallow the --seed after it. --ads-delay is dropped even on the
    // developer's page, because "x" is not a number of seconds. What is kept stays in the
    // address's order.
    const OptionArgs address{"--lang", "en", "--no-such-option", "--seed", "5", "--frames", "3", "--dev",
                             "--ads-delay", "x", "--ads", "none", "--size", "300x600", "--autoplay", "--settings", "s"};
    struct Case {
        bool fromLink;
        OptionArgs kept;
    };
    const Case cases[] = {
        {true, {"--lang", "en", "--size", "300x600"}},
        {false, {"--lang", "en", "--seed", "5", "--dev", "--ads", "none", "--size", "300x600", "--autoplay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromLink ? "from a link" : "on the developer's page");
        EXPECT_EQ(KeepPageOptions(address, c.fromLink), c.kept);
    }
}

TEST(CommandLine, OptionsMayComeInAnyOrder) {
    // The second line is the first one reversed, with --help in place of -h, so both spellings
    // must set the same field.
    const CommandLine a = ParseCommandLine({"--headless", "--frames", "5", "--lang", "ja", "--dev", "-h"});
    const CommandLine b = ParseCommandLine({"--help", "--dev", "--lang", "ja", "--frames", "5", "--headless"});
    for (const CommandLine& line : {a, b}) {
        EXPECT_TRUE(line.headless);
        EXPECT_EQ(line.frames, 5);
        EXPECT_EQ(line.language, "ja");
        EXPECT_TRUE(line.dev);
        EXPECT_TRUE(line.help);
    }
}

TEST(CommandLine, AValueIsTheNextArgumentWhateverItLooksLike) {
    EXPECT_EQ(ParseCommandLine({"--screenshot", "--headless"}).screenshot, "--headless");
    // The output name is followed by a list of inputs of any length, which ends at the next
    // option, here --name.
    const CommandLine merge = ParseCommandLine({"--merge-packs", "out.json", "a.json", "b.json", "--name", "Easy"});
    EXPECT_EQ(merge.mergePacks, "out.json");
    EXPECT_EQ(merge.mergeInputs, (OptionArgs{"a.json", "b.json"}));
    EXPECT_EQ(merge.packName, "Easy");
}

TEST(CommandLine, BadUsageIsNamedInTheMessage) {
    struct Case {
        OptionArgs args;
        const char* message;
    };
    for (const Case& c : {
             // Naming Case in the first entry gives the braced list its element type; the bare
             // braces after it could not. The number cases cover what a lenient conversion would
             // let through: trailing letters, a plus sign, a leading space, hex and "inf". 2027 is
             // not a leap year, so its 29 February is refused although the shape is right.
             Case{{"--bogus"}, "unknown option '--bogus' (see --help)"},
             {{"plain"}, "unknown option 'plain' (see --help)"},
             {{"--frames"}, "--frames: needs a value"},
             {{"--frames", "5x"}, "--frames: expected a whole number from 0 to 1000000000, got '5x'"},
             {{"--frames", "+5"}, "--frames: expected a whole number from 0 to 1000000000, got '+5'"},
             {{"--frames", " 5"}, "--frames: expected a whole number from 0 to 1000000000, got ' 5'"},
             {{"--seed", "0x10"}, "--seed: expected a whole number from 0 to 4611686018427387904, got '0x10'"},
             {{"--size", "100"}, "--size: expected WxH, got '100'"},
             {{"--size", "15x100"}, "--size: expected a whole number from 16 to 8192, got '15'"},
             {{"--lang", "fr"}, "--lang: expected ja or en"},
             {{"--daily", "2027-02-29"}, "--daily: expected a date YYYY-MM-DD"},
             {{"--daily", "5 Jan 2027"}, "--daily: expected a date YYYY-MM-DD"},
             {{"--ads-delay", "inf"}, "--ads-delay: expected seconds from 0 to 3600, got 'inf'"},
             {{"--merge-packs", "out.json", "--dev"}, "--merge-packs: needs OUT and at least one IN"},
             {{"--scene", ""}, "--scene: needs a name"},
         }) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << "taken: " << c.args.front();
        } catch (const std::invalid_argument& e) {
            // STREQ compares the characters; EXPECT_EQ on two C strings would compare their
            // pointers.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
