// The stored tap sequences as data: a malformed solutions file is refused with its name and
// the key at fault, never read as some other level or cut down to a number it does not say.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/levels/Solutions.h"
#include "support/TempFolder.h"

namespace {

// One refused file: its whole text, and the key that the error message has to contain.
struct BadSolutions {
    const char* json;
    const char* mentions;
};

class SolutionsFileError : public ::testing::TestWithParam<BadSolutions> {};

// Each case is written to its own temporary folder and read back from there. The read has to throw
// a std::runtime_error: a normal return reaches FAIL, and an exception of another type escapes the
// catch and fails the test too.
TEST_P(SolutionsFileError, IsRefusedNamingTheFileAndTheKey) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("solutions.json");
    testing_support::WriteFile(path, GetParam().json);
    try {
        tapboard::ReadSolutions(path);
        FAIL() << "read " << GetParam().json;
    } catch (const std::runtime_error& e) {
        const std::string error = e.what();
        // The full path is looked for, not just the file's name, so the message tells which
        // solutions file was at fault.
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    }
}

// Several numbers are picked because cutting them to 32 bits would make them look valid:
// 4294967297 is 2^32 + 1 and would pass as level 1, 4294967296 would pass as column 0. The lowest
// int, -2147483648, would overflow if one were taken from it to get a zero-based level. The other
// rows give a wrong type, a short or long list, a negative or fractional count, or an unknown
// word.
INSTANTIATE_TEST_SUITE_P(Cases, SolutionsFileError, ::testing::Values(
    BadSolutions{R"({"levels": [{"level": -2147483648, "taps": []}]})", "level"},
    BadSolutions{R"({"levels": [{"level": 0, "taps": []}]})", "level"},
    BadSolutions{R"({"levels": [{"level": 4294967297, "taps": []}]})", "level"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [[0, 4294967296]]}]})", "taps"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [[0]]}]})", "taps"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "turns": [{"cell": [1, 1, 1]}]}]})", "cell"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "turns": [{"cell": [1, 1], "quarterTurns": 1e10}]}]})",
                 "quarterTurns"},
    BadSolutions{R"({"levels": [{"level": "one", "taps": []}]})", "level"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "fewestSlides": -1}]})", "fewestSlides"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "fewestSlides": 2.5}]})", "fewestSlides"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "wins": [{"taps": [[0]], "slides": 1}]}]})", "wins"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "wins": [{"taps": [], "slides": -1}]}]})", "slides"},
    BadSolutions{R"({"levels": [{"level": 1, "taps": [], "wins": [], "searched": "partly"}]})", "searched"}));

// Levels count from 1 in the file and from 0 in the map, so the entry written as level 3 is looked
// up under key 2.
TEST(SolutionsFile, ReadsLevelsTapsAndTurns) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("solutions.json");
    testing_support::WriteFile(path, R"({"levels": [{"level": 3, "taps": [[2, 1], [1, 1]],
        "turns": [{"cell": [0, 2], "quarterTurns": 3, "mirrored": true}]}]})");
    const tapboard::Solutions read = tapboard::ReadSolutions(path);
    // Asserted first because at() throws on a missing key, which would hide the plain reason for
    // the failure.
    ASSERT_EQ(read.count(2), 1u);
    const tapboard::Solution& s = read.at(2);
    ASSERT_EQ(s.taps.size(), 2u);
    EXPECT_EQ(s.taps[0], (tapboard::Tap{2, 1}));
    EXPECT_EQ(s.taps[1], (tapboard::Tap{1, 1}));
    ASSERT_EQ(s.turns.size(), 1u);
    EXPECT_EQ(s.turns[0].quarterTurns, 3);
    EXPECT_TRUE(s.turns[0].mirrored);
    EXPECT_EQ(s.fewestSlides, -1) << "not stored: the game searches it";
}

// Three cases that must stay apart on disk: 0 for a level that needs no slide, 2 for an ordinary
// count, and level 7, whose count is never set and has to come back as -1. A writer that treated 0
// as "not set" would fail on the first.
TEST(SolutionsFile, KeepsTheFewestSlidesThroughAWriteAndARead) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("solutions.json");
    tapboard::Solutions written;
    // Indexing the map creates the entry, so a field not assigned here keeps its default and is
    // written as such.
    written[0].taps = {{2, 0}};
    written[0].fewestSlides = 0;
    written[4].level = 4;
    written[4].taps = {{0, 1}, {1, 1}};
    written[4].fewestSlides = 2;
    written[7].level = 7;
    written[7].taps = {{1, 1}};
    ASSERT_TRUE(tapboard::WriteSolutions(path, written));
    const tapboard::Solutions read = tapboard::ReadSolutions(path);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read.at(0).fewestSlides, 0);
    EXPECT_EQ(read.at(4).fewestSlides, 2);
    EXPECT_EQ(read.at(7).fewestSlides, -1);
}

// The known wins and the search's bound go through a write and a read unchanged; a file
// without them (as older ones are) reads as a level whose wins were never searched.
TEST(SolutionsFile, KeepsTheKnownWinsAndTheSearchBound) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("solutions.json");
    tapboard::Solutions written;
    written[2].level = 2;
    written[2].taps = {{2, 1}};
    written[2].known.searched = true;
    // A win is its taps, its slide count and its robust flag, in that order. The second win has
    // two taps but one slide, so the slide count has to be stored and can't be taken from the
    // length of the tap list.
    written[2].known.wins = {{{{2, 1}}, 1, true}, {{{0, 0}, {2, 1}}, 1, false}};
    written[5].level = 5;
    written[5].taps = {{0, 1}};
    written[5].known.searched = true;
    // Level 5 holds a search that stopped early: not complete, with the cost it had reached, {3,
    // 7}. Level 2 leaves its bound untouched and has to read back as complete.
    written[5].known.bound = {false, {3, 7}};
    written[5].known.wins = {{{{0, 1}}, 1, true}};
    written[6].level = 6;
    written[6].taps = {{1, 1}};
    ASSERT_TRUE(tapboard::WriteSolutions(path, written));
    const tapboard::Solutions read = tapboard::ReadSolutions(path);
    EXPECT_TRUE(read.at(2).known.bound.complete);
    EXPECT_EQ(read.at(2).known.wins, written[2].known.wins);
    EXPECT_FALSE(read.at(2).known.wins[1].robust);
    EXPECT_FALSE(read.at(5).known.bound.complete);
    EXPECT_EQ(read.at(5).known.bound.next, (tapboard::LayoutCost{3, 7}));
    EXPECT_FALSE(read.at(6).known.searched);
    EXPECT_TRUE(read.at(6).known.wins.empty());
}

}  // namespace
