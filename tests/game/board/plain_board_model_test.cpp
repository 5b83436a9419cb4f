// The plain board model replaying level tap lists: the facts the levels were designed with.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "game/support/board_fixture.h"
#include "game/GameStatics.h"
#include "game/support/level_board_model.h"

namespace {

using board_model::LevelBoard;
using board_model::PlainBoard;
using board_model::ReplayLevel;

// Replays each level's tap list on a board that has no scene objects and compares what is left
// with known facts about the level. The fixture resets the game's statics and makes the scene data
// before a test calls LevelBoard; ReplayLevel then changes that board in place and returns its
// counts. Tiles are followed by their home cell, so a test can tell which tile stands where after
// the replay. The last test needs no level data and sets up a single row by hand.
class LevelReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetStderr(false);
        ResetGameStatics();
        maker.MakeSceneData();
    }
    void TearDown() override { ResetGameStatics(); }
    SceneMakeScript maker;
};

struct ReplayCase {
    const char* name;
    int level;  // index
    int slides, quarterTurns, mirrors;
};
// GoogleTest finds this by the argument's namespace, so it has to stay beside ReplayCase; without
// it a failure would print the struct's raw bytes.
void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class LevelReplayCountTest : public LevelReplayTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(LevelReplayCountTest, SlidesTurnsAndMirrors) {
    const ReplayCase& tc = GetParam();
    PlainBoard board = LevelBoard(tc.level);
    const auto count = ReplayLevel(board, tc.level);
    EXPECT_EQ(count.slides, tc.slides);
    EXPECT_EQ(count.quarterTurns, tc.quarterTurns);
    EXPECT_EQ(count.mirrors, tc.mirrors);
}

// Names count levels from 1 and the index from 0, so Level22 is index 21. The lambda makes each
// name part of the test's name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Levels, LevelReplayCountTest,
                         ::testing::Values(ReplayCase{"Level1", 0, 1, 0, 0},
                                           ReplayCase{"Level12MirrorsTwiceThenSlides", 11, 3, 0, 2},
                                           ReplayCase{"Level15TurnsFixedTiles", 14, 2, 5, 0},
                                           ReplayCase{"Level22RefusesBehindAFixedBlackHole", 21, 1, 0, 0},
                                           ReplayCase{"Level23SlidesEveryTap", 22, 3, 0, 0},
                                           ReplayCase{"Level26", 25, 23, 0, 0},
                                           ReplayCase{"Level27TurnsOnly", 26, 0, 9, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelReplayTest, LevelOneLeavesTheTutorialTileToSlideBack) {
    PlainBoard board = LevelBoard(0);
    ReplayLevel(board, 0);
    EXPECT_EQ(board.Empty(), std::make_pair(2, 1));
    // The tile now in (2,0) belongs in (2,1), which is the empty cell, so a single slide to the
    // right solves the level.
    EXPECT_EQ(board.At(2, 0).home, std::make_pair(2, 1));
    EXPECT_EQ(board.At(2, 0).kind, SceneMakeScript::SLOPE_MID_FLAT);
}

TEST_F(LevelReplayTest, Level22DiffersFromItsSolvedBoardByTheFirstSlideOnly) {
    // Empty cell at (3,1); the first tap (3,4) slides the run (3,2)..(3,4) one cell left.
    PlainBoard board = LevelBoard(21);
    ReplayLevel(board, 21);
    for (int l = 0; l < board.Lines(); ++l) {
        for (int c = 0; c < board.Columns(); ++c) {
            std::pair<int, int> expected{l, c};
            if (l == 3 && c >= 1 && c <= 3) expected = {3, c + 1};
            // The empty cell has a home too: it started in (3,1) and ends where the tapped tile
            // stood.
            if (l == 3 && c == 4) expected = {3, 1};
            EXPECT_EQ(board.At(l, c).home, expected) << l << "," << c;
        }
    }
    EXPECT_EQ(board.Empty(), std::make_pair(3, 4));
}

TEST_F(LevelReplayTest, NoReplayChangesHowManyTilesOfEachKindABoardHolds) {
    for (int level = 0; level < maker.GetFinalSceneNumber(); ++level) {
        PlainBoard board = LevelBoard(level);
        // Captures the board by reference, so the second call counts the board after the replay.
        auto kinds = [&board] {
            std::map<int, int> n;
            for (int l = 0; l < board.Lines(); ++l)
                for (int c = 0; c < board.Columns(); ++c) ++n[board.At(l, c).kind];
            return n;
        };
        const auto before = kinds();
        ReplayLevel(board, level);
        EXPECT_EQ(kinds(), before) << "level index " << level;
        EXPECT_NE(board.Empty(), std::make_pair(-1, -1)) << "level index " << level;
    }
}

TEST(PlainBoardTest, ARunSlidesAsOneAndFixedTilesStopIt) {
    PlainBoard board(1, 4);
    for (int c = 0; c < 4; ++c) board.At(0, c).home = {0, c};
    board.At(0, 3).empty = true;
    EXPECT_FALSE(board.CanSlide(0, 0, 0));  // no moves left
    board.At(0, 1).fixed = true;
    // The run from column 0 to the empty column 3 would have to push the fixed tile in column 1;
    // column 2 lies beyond it and can still slide.
    EXPECT_FALSE(board.CanSlide(0, 0, 5));
    EXPECT_TRUE(board.CanSlide(0, 2, 5));
    board.At(0, 1).fixed = false;
    EXPECT_TRUE(board.Tap(0, 0, 5));
    // The homes 0,1,2,3 become 3,0,1,2: three tiles move one cell right and the empty cell goes to
    // the tapped column.
    EXPECT_EQ(board.At(0, 0).home, std::make_pair(0, 3));
    EXPECT_EQ(board.At(0, 1).home, std::make_pair(0, 0));
    EXPECT_EQ(board.At(0, 3).home, std::make_pair(0, 2));
}

}  // namespace
