// The shipped game proves every level winnable: donutdrop --check-levels plays each level's
// stored taps in the real game, headless, and must report 29 of 29, and every level of the
// shipped packs it samples.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "model/daily/DailyPool.h"
#include "model/levels/LevelPack.h"
#include "support/TempFolder.h"

namespace {

struct BinaryRun {
    int exitCode = -1;
    std::string output;
};

BinaryRun RunBinary(const std::string& arguments) {
    BinaryRun r;
    std::string command = std::string(DONUTDROP_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 29 levels in full, and a fixed sample of every shipped pack (every 10th level: the
// whole packs take ten seconds more, `donutdrop --check-levels` proves them all).
TEST(LevelCheck, EveryLevelIsWonByTheRealGame) {
    BinaryRun r = RunBinary("--check-levels --sample 10");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("winnable: 29/29"), std::string::npos) << r.output;
    // One line a level, each a robust win.
    const std::string table = r.output.substr(0, r.output.find("\npack "));
    EXPECT_EQ(Count(table, "WIN "), 29) << r.output;
    EXPECT_EQ(r.output.find("LOST"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("FRAIL"), std::string::npos) << r.output;
    // Every shipped pack, its sample all won.
    for (const char* pack : {"pack Easy", "pack Medium", "pack Hard"}) {
        const std::size_t at = r.output.find(pack);
        ASSERT_NE(at, std::string::npos) << pack << "\n" << r.output;
        const std::size_t summary = r.output.find("winnable: ", at);
        ASSERT_NE(summary, std::string::npos);
        int won = 0, checked = 0;
        ASSERT_EQ(std::sscanf(r.output.c_str() + summary, "winnable: %d/%d", &won, &checked), 2);
        EXPECT_GE(checked, 10) << pack;
        EXPECT_EQ(won, checked) << pack;
    }
}

// A fixed sample of the daily puzzle's seven pools (every 7th level; all 735 take 13 CPU-minutes,
// proved in full when a pool is made): each wins robustly from its scrambled start, which does
// not win as it stands, and no layout with fewer slides than its three-star mark wins (SHORT).
// One pool a test, so they run side by side.
class DailyPoolCheck : public testing::TestWithParam<int> {};

TEST_P(DailyPoolCheck, EveryLevelIsWonByTheRealGameWithinItsMark) {
    const std::string pool = model::DailyPoolPath(std::string(DONUT_SOURCE_ASSETS) + "/daily", GetParam());
    constexpr int kEvery = 7;
    BinaryRun r = RunBinary("--check-levels --sample " + std::to_string(kEvery) + " --pack " + pool);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    int won = 0, checked = 0;
    const std::size_t summary = r.output.find("winnable: ");
    ASSERT_NE(summary, std::string::npos) << r.output;
    ASSERT_EQ(std::sscanf(r.output.c_str() + summary, "winnable: %d/%d", &won, &checked), 2);
    EXPECT_EQ(checked, static_cast<int>(levelpack::ReadPack(pool).levels.size()) / kEvery);
    EXPECT_EQ(won, checked);
    EXPECT_EQ(r.output.find("SHORT"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("LOST"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("scrambled starts that already win: 0"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Weekdays, DailyPoolCheck, testing::Range(0, model::kDailyWeekdays),
                         [](const auto& info) { return std::string(model::kDailyPoolNames[info.param]); });

// --check-levels on a copy of the shipped content whose solutions file `edit` changed.
BinaryRun CheckWithEditedSolutions(const std::function<void(std::string&)>& edit) {
    testing_support::TempFolder folder;
    const std::filesystem::path assets = folder.File("assets");
    std::filesystem::copy(DONUT_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    const std::string solutions = (assets / "solutions.json").string();
    std::string text = ReadText(solutions);
    edit(text);
    testing_support::WriteFile(solutions, text);
    return RunBinary("--assets " + assets.string() + " --check-levels --sample 1000");
}

// The stars trust each level's stored fewest slides, so the check searches them again: a
// stored figure the search does not find fails the check, naming the level, though every
// level still wins.
TEST(LevelCheck, AStoredFewestSlidesThatTheSearchDoesNotFindFailsTheCheck) {
    BinaryRun r = CheckWithEditedSolutions([](std::string& text) {
        const std::string stored = R"({"fewestSlides":21,"level":26,)";
        const std::size_t at = text.find(stored);
        ASSERT_NE(at, std::string::npos) << "level 26 no longer stores 21 slides: " << text;
        text.replace(at, stored.size(), R"({"fewestSlides":20,"level":26,)");
    });
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("level 26: WRONG the stored fewest slides are 20, the search finds 21"), std::string::npos)
        << r.output;
    EXPECT_EQ(Count(r.output, "WRONG"), 1) << r.output;
    EXPECT_NE(r.output.find("winnable: 29/29"), std::string::npos) << r.output;
}

// A stored mark above a win the player can make: level 8 as it was stored before its wins
// were searched, four slides, when a layout three slides away wins.
TEST(LevelCheck, AStoredFewestSlidesAboveAWinningLayoutFailsTheCheck) {
    BinaryRun r = CheckWithEditedSolutions([](std::string& text) {
        const std::size_t at = text.find(R"("level":8,)");
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t begin = text.rfind('{', at), end = text.find('\n', at);
        const std::size_t comma = text[end - 1] == ',' ? end - 1 : end;
        text.replace(begin, comma - begin, R"({"fewestSlides":4,"level":8,"taps":[[2,0],[0,0],[0,2],[1,2]]})");
    });
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("level  8: SHORT a layout with 3 slides wins, the stored fewest slides are 4"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(Count(r.output, "SHORT"), 1) << r.output;
    EXPECT_EQ(Count(r.output, "WRONG"), 0) << r.output;
}

// A pack from the generator is deterministic for its seed, and the checker proves it and
// autoplay plays it to the final screen.
TEST(LevelPacks, GeneratedForASeedTheSameEveryTimeProvedAndPlayed) {
    testing_support::TempFolder folder;
    const std::string first = folder.File("first.json"), second = folder.File("second.json");
    for (const std::string& path : {first, second}) {
        BinaryRun g = RunBinary("--generate-levels " + path + " --count 1 --size 3x3 --seed 6");
        ASSERT_EQ(g.exitCode, 0) << g.output;
        EXPECT_NE(g.output.find("kept 1 of"), std::string::npos) << g.output;
    }
    const std::string pack = ReadText(first);
    EXPECT_EQ(pack, ReadText(second));
    EXPECT_NE(pack.find("\"slides\":"), std::string::npos) << pack;
    // It carries every winning layout within its budget, searched to the end.
    EXPECT_NE(pack.find("\"wins\":[{"), std::string::npos) << pack;
    EXPECT_NE(pack.find("\"searched\":\"complete\""), std::string::npos) << pack;

    BinaryRun c = RunBinary("--check-levels --pack " + first);
    EXPECT_EQ(c.exitCode, 0) << c.output;
    EXPECT_NE(c.output.find("winnable: 1/1"), std::string::npos) << c.output;
    EXPECT_EQ(c.output.find("level  29"), std::string::npos) << "the 29 levels are not checked with --pack";

    BinaryRun a = RunBinary("--headless --autoplay --pack " + first);
    EXPECT_EQ(a.exitCode, 0) << a.output;
    EXPECT_NE(a.output.find("autoplay: level 30 won"), std::string::npos) << a.output;
    EXPECT_NE(a.output.find("final screen after 1 wins and 0 lost tries"), std::string::npos) << a.output;
}

// A pack level that says more slides than it needs, as the generator's levels did before it
// searched every turn: Easy's first (3 slides, a budget of 4) said to take 4 in a budget of 5.
// Solved again it is left out, or, with a range of slides it still fits, kept with its true
// mark and the budget of a generated level, the fewest plus one.
TEST(LevelPacks, SolvingAgainDropsOrRemarksALevelThatNeedsFewerSlides) {
    testing_support::TempFolder folder;
    levelpack::LevelPack pack = levelpack::ReadPack(std::string(DONUT_SOURCE_ASSETS) + "/packs/easy.json");
    pack.levels.resize(1);
    levelpack::PackLevel& level = pack.levels.front();
    ASSERT_EQ(level.slides, 3);
    ASSERT_EQ(level.moves, 4);
    level.slides = 4;
    level.moves = 5;
    level.known = {};
    const std::string in = folder.File("in.json");
    ASSERT_TRUE(levelpack::WritePack(in, pack));
    struct Case {
        const char* slides;  // the --slides option, if any
        bool kept;
    };
    for (const Case& c : {Case{"", false}, Case{" --slides 3-4", true}, Case{" --slides 4-5", false}}) {
        const std::string out = folder.File("out.json");
        BinaryRun r = RunBinary("--solve-levels " + out + " --pack " + in + c.slides);
        ASSERT_EQ(r.exitCode, 0) << c.slides << "\n" << r.output;
        const levelpack::LevelPack solved = levelpack::ReadPack(out);
        if (!c.kept) {
            EXPECT_NE(r.output.find("level 1 dropped: a layout with 3 slides wins, it says 4"), std::string::npos)
                << c.slides << "\n" << r.output;
            EXPECT_TRUE(solved.levels.empty()) << c.slides;
            continue;
        }
        EXPECT_NE(r.output.find("level 1 marked 3 slides, it said 4"), std::string::npos) << r.output;
        ASSERT_EQ(solved.levels.size(), 1u) << r.output;
        const levelpack::PackLevel& kept = solved.levels.front();
        EXPECT_EQ(kept.slides, 3);
        EXPECT_EQ(kept.moves, 4);
        EXPECT_TRUE(kept.known.searched && kept.known.bound.complete);
        ASSERT_FALSE(kept.known.wins.empty());
        for (const tapboard::KnownWin& w : kept.known.wins) EXPECT_LE(w.slides, 4);
        // As shipped, the kept level is proved by the checker: its mark the true fewest.
        BinaryRun check = RunBinary("--check-levels --pack " + out);
        EXPECT_EQ(check.exitCode, 0) << check.output;
        EXPECT_EQ(check.output.find("SHORT"), std::string::npos) << check.output;
        EXPECT_EQ(check.output.find("WRONG"), std::string::npos) << check.output;
    }
}

TEST(LevelPacks, ADamagedPackFailsTheCheck) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("bad.json");
    testing_support::WriteFile(path, R"({"pack": "Bad", "levels": [{"board": ["NO SP"]}]})");
    BinaryRun c = RunBinary("--check-levels --pack " + path);
    EXPECT_NE(c.exitCode, 0) << c.output;
    EXPECT_NE(c.output.find("cannot read the pack"), std::string::npos) << c.output;
}

}  // namespace
