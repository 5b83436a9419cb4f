// Level packs as data: a pack written by the generator reads back the same, and a damaged pack
// is refused with its file, its level and what is wrong, before any of it reaches the game.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/levels/LevelPack.h"
#include "support/TempFolder.h"

namespace {

// A level that reads without fault, used alone for the round trips and as the first of two levels
// in the damaged packs. The scramble and the solution hold the same taps in opposite order, so
// mixing them up would show.
const char* const kGoodLevel =
    R"({"board": ["NO LF SP", "[MF] NO NO", "NO MF:90 MR"], "donut": 2, "basket": 0, "moves": 4,
        "taps": [[0, 1], [2, 1]], "solution": [[2, 1], [0, 1]], "slides": 3, "sideways": 1.82, "frames": 141})";

// One damaged input and a piece of text that the error must contain.
struct BadPack {
    const char* level;  // one level's JSON, or a whole file when it does not start with '{"board'
    const char* mentions;
};

class PackFileError : public ::testing::TestWithParam<BadPack> {};

// A row that begins with a board is wrapped as the second level after the good one, which is why
// its message can say "level 2". Other rows are written as the whole file, to break the JSON or
// its outer fields.
TEST_P(PackFileError, IsRefusedNamingTheFileAndTheFault) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("pack.json");
    const std::string level = GetParam().level;
    testing_support::WriteFile(path, level.rfind("{\"board", 0) == 0
                                         ? "{\"pack\": \"T\", \"levels\": [" + std::string(kGoodLevel) + ", " + level + "]}"
                                         : level);
    // The message itself is under test, so the exception is caught by hand. Reading without an
    // error reaches FAIL, and an exception of another type leaves the test and fails it.
    try {
        levelpack::ReadPack(path);
        FAIL() << "read " << level;
    } catch (const std::runtime_error& e) {
        const std::string error = e.what();
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PackFileError, ::testing::Values(
    BadPack{"not json", "parse"},
    BadPack{R"({"pack": "T"})", "levels"},
    BadPack{R"({"board": ["NO XX SP", "NO NO NO"], "donut": 0, "basket": 0, "moves": 1, "taps": [], "solution": []})",
            "level 2: unknown tile code XX"},
    BadPack{R"({"board": ["NO NO SP", "NO NO"], "donut": 0, "basket": 0, "moves": 1, "taps": [], "solution": []})",
            "line 1"},
    BadPack{R"({"board": ["NO SP SP", "NO NO NO"], "donut": 0, "basket": 0, "moves": 1, "taps": [], "solution": []})",
            "one empty cell"},
    BadPack{R"({"board": ["NO NO SP", "NO NO NO"], "donut": 3, "basket": 0, "moves": 1, "taps": [], "solution": []})",
            "outside the board"},
    BadPack{R"({"board": ["NO NO SP", "NO NO NO"], "donut": 0, "basket": 0, "moves": 1, "taps": [[2, 0]], "solution": []})",
            "off the board"},
    BadPack{R"({"board": ["NO NO SP", "NO NO NO"], "donut": 0, "basket": 0, "moves": 1, "taps": [], "solution": [[0, 4294967296]]})",
            "solution"},
    BadPack{R"({"board": ["NO NO SP", "NO NO NO"], "donut": 0, "basket": 0, "moves": 1, "taps": []})", "solution"}));

// The hand-written source is read, written out and read again. Checking the second read against
// literal values catches a field lost by either the reader or the writer.
TEST(PackFile, WrittenLevelsReadBackTheSame) {
    testing_support::TempFolder folder;
    const std::string source = folder.File("source.json");
    testing_support::WriteFile(source, "{\"pack\": \"Easy\", \"levels\": [" + std::string(kGoodLevel) + "]}");
    const levelpack::LevelPack read = levelpack::ReadPack(source);
    // The copy has its own path, so the second read cannot pick up the source text by mistake.
    const std::string copy = folder.File("copy.json");
    ASSERT_TRUE(levelpack::WritePack(copy, read));
    const levelpack::LevelPack again = levelpack::ReadPack(copy);
    // Checked with ASSERT because levels[0] is read below.
    ASSERT_EQ(again.levels.size(), 1u);
    EXPECT_EQ(again.name, "Easy");
    const levelpack::PackLevel& l = again.levels[0];
    EXPECT_EQ(l.board, (std::vector<std::string>{"NO LF SP", "[MF] NO NO", "NO MF:90 MR"}));
    EXPECT_EQ(l.BoardKey(), read.levels[0].BoardKey());
    EXPECT_EQ(l.moves, 4);
    EXPECT_EQ(l.scramble, (std::vector<tapboard::Tap>{{0, 1}, {2, 1}}));
    EXPECT_EQ(l.solution, (std::vector<tapboard::Tap>{{2, 1}, {0, 1}}));
    EXPECT_EQ(l.slides, 3);
    EXPECT_FLOAT_EQ(l.sideways, 1.82f);
    EXPECT_EQ(l.frames, 141);
    EXPECT_FALSE(l.known.searched) << "a pack without wins, as older ones are, still reads";
    // The game's table takes the board as written.
    const TableLevel table = levelpack::ToTableLevel(l);
    // The brackets become the fixed flag and the letters the kind, so "[MF]" gives a fixed
    // SLOPE_MID_FLAT; "MF:90" further down gives the angle 90.
    EXPECT_EQ(table.board.at(1, 0).kind, model::SLOPE_MID_FLAT);
    EXPECT_TRUE(table.board.at(1, 0).fixed);
    EXPECT_FLOAT_EQ(table.board.at(2, 1).angle, 90.0f);
    EXPECT_EQ(table.board.at(0, 2).kind, model::SPACE);
}

// A pack level's known wins and the search's bound survive a write and a read.
TEST(PackFile, KeepsTheKnownWinsAndTheSearchBound) {
    testing_support::TempFolder folder;
    const std::string source = folder.File("source.json");
    testing_support::WriteFile(source, "{\"pack\": \"Easy\", \"levels\": [" + std::string(kGoodLevel) + "]}");
    levelpack::LevelPack pack = levelpack::ReadPack(source);
    pack.levels[0].known.searched = true;
    // An unfinished search with the cost at which the rest begins. Both parts differ from a
    // finished one, so a writer that dropped the bound would be noticed.
    pack.levels[0].known.bound = {false, {4, 2}};
    // The two wins differ in their taps, in how many there are and in the last flag, so the
    // comparison below also catches swapped or merged entries.
    pack.levels[0].known.wins = {{{{2, 1}, {0, 1}}, 3, true}, {{{0, 1}, {0, 0}, {2, 1}}, 3, false}};
    const std::string copy = folder.File("copy.json");
    ASSERT_TRUE(levelpack::WritePack(copy, pack));
    // The level is copied out of a pack that lives only for this statement; a reference would be
    // left dangling. at() throws if the pack came back empty.
    const levelpack::PackLevel again = levelpack::ReadPack(copy).levels.at(0);
    EXPECT_TRUE(again.known.searched);
    EXPECT_FALSE(again.known.bound.complete);
    EXPECT_EQ(again.known.bound.next, (tapboard::LayoutCost{4, 2}));
    EXPECT_EQ(again.known.wins, pack.levels[0].known.wins);
    // Worked out from the wins that were read back: both take 3 slides, so the least is 3.
    EXPECT_EQ(again.known.FewestSlides(), 3);
}

}  // namespace
