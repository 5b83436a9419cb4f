// The solutions file read a level at a time gives each level what a whole read gives it, and
// a fault in the file is still refused naming the file: the whole file's layout when it is
// opened, a level's own entry when that level is asked for.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/levels/SolutionsIndex.h"
#include "support/TempFolder.h"

namespace {

void ExpectSame(const tapboard::Solution& a, const tapboard::Solution& b) {
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.taps, b.taps);
    ASSERT_EQ(a.turns.size(), b.turns.size());
    for (std::size_t i = 0; i < a.turns.size(); ++i) {
        EXPECT_EQ(a.turns[i].home, b.turns[i].home);
        EXPECT_EQ(a.turns[i].quarterTurns, b.turns[i].quarterTurns);
        EXPECT_EQ(a.turns[i].mirrored, b.turns[i].mirrored);
    }
    EXPECT_EQ(a.fewestSlides, b.fewestSlides);
    EXPECT_EQ(a.known.searched, b.known.searched);
    EXPECT_EQ(a.known.bound.complete, b.known.bound.complete);
    EXPECT_EQ(a.known.wins, b.known.wins);
}

TEST(SolutionsIndex, GivesEveryShippedLevelWhatTheWholeReadGives) {
    const std::string path = tapboard::SolutionsPath(DONUT_SOURCE_ASSETS);
    const tapboard::Solutions whole = tapboard::ReadSolutions(path);
    ASSERT_FALSE(whole.empty());
    tapboard::SolutionsIndex index(path);
    for (const auto& [level, solution] : whole) {
        SCOPED_TRACE(level);
        const tapboard::Solution* found = index.Find(level);
        ASSERT_NE(found, nullptr);
        ExpectSame(*found, solution);
        EXPECT_EQ(index.Find(level), found) << "parsed once";
    }
    EXPECT_EQ(index.Find(-1), nullptr);
    EXPECT_EQ(index.Find(static_cast<int>(whole.rbegin()->first) + 1), nullptr);
}

// Files the walk reads a level at a time and files it leaves to the whole read: either way
// the same levels, a later entry of a level standing over an earlier one as it always did.
TEST(SolutionsIndex, ReadsOddlyLaidOutFilesAsTheWholeReadDoes) {
    const char* files[] = {
        R"({"levels": []})",
        R"( { "note" : {"a": [1, "]}\"" ]}, "levels" : [ {"taps":[[2,0]] , "level" : 2},
            {"level": 1, "taps": [], "turns": [{"cell": [0, 2], "quarterTurns": 3, "mirrored": true}]},
            {"level": 2, "taps": [[1, 1]], "fewestSlides": 1} ] } )",
        R"({"levels": [{"level": 3, "taps": [[0, 1]], "wins": [{"slides": 1, "taps": [[0, 1]]}],
            "searched": "complete"}]})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        testing_support::TempFolder folder;
        const std::string path = folder.File("solutions.json");
        testing_support::WriteFile(path, text);
        const tapboard::Solutions whole = tapboard::ReadSolutions(path);
        tapboard::SolutionsIndex index(path);
        EXPECT_EQ(index.Empty(), whole.empty());
        for (int level = 0; level < 4; ++level) {
            const tapboard::Solution* found = index.Find(level);
            ASSERT_EQ(found != nullptr, whole.count(level) == 1) << level;
            if (found != nullptr) ExpectSame(*found, whole.at(level));
        }
    }
}

TEST(SolutionsIndex, RefusesAMalformedFileNamingIt) {
    const char* files[] = {
        R"({"levels": [{"level": "one", "taps": []}]})",
        R"({"levels": [{"level": 0, "taps": []}]})",
        R"({"levels": [{"level": 1, "taps": []})",
        R"({"levels": [{"level": 1, "taps": []}]} trailing)",
        R"({"levels": {"level": 1}})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        testing_support::TempFolder folder;
        const std::string path = folder.File("solutions.json");
        testing_support::WriteFile(path, text);
        try {
            tapboard::SolutionsIndex index(path);
            FAIL() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

// A level whose entry is malformed is refused when it is first asked for, naming the file and
// the key at fault, and then has no solution; the other levels still read.
TEST(SolutionsIndex, RefusesAMalformedLevelWhenItIsAskedFor) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("solutions.json");
    testing_support::WriteFile(path, R"({"levels": [{"level": 1, "taps": [[0]]}, {"level": 2, "taps": [[1, 1]]},
        {"level": 3, "taps": [[1, 1]], "fewestSlides": -4}]})");
    tapboard::SolutionsIndex index(path);
    for (const auto& [level, mentions] : {std::pair{0, "taps"}, {2, "fewestSlides"}}) {
        try {
            index.Find(level);
            ADD_FAILURE() << "read level " << level + 1;
        } catch (const std::runtime_error& e) {
            const std::string error = e.what();
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_NE(error.find(mentions), std::string::npos) << error;
        }
    }
    EXPECT_EQ(index.Find(0), nullptr);
    ASSERT_NE(index.Find(1), nullptr);
    EXPECT_EQ(index.Find(1)->taps, (std::vector<tapboard::Tap>{{1, 1}}));
}

TEST(SolutionsIndex, AMissingFileHoldsNoLevel) {
    testing_support::TempFolder folder;
    tapboard::SolutionsIndex index(folder.File("solutions.json"));
    EXPECT_TRUE(index.Empty());
    EXPECT_EQ(index.Find(0), nullptr);
}

}  // namespace
