// The scramble: one tap a frame while no tile moves, then the puzzle is made.
#include <map>

#include <gtest/gtest.h>

#include "game/support/GameSceneKit.h"

namespace {

using S = StatusControlScript;
using SMS = SceneMakeScript;
using flowtest::GameSceneKit;

// Steps frame by frame, noting the frame of every replayed tap and of MADE_PUZZLE.
struct ScrambleRecord {
    std::vector<std::uint64_t> tapFrames;
    std::uint64_t madeFrame = 0;
};

ScrambleRecord Scramble(GameSceneKit& kit, int limit = 2000) {
    ScrambleRecord record;
    std::size_t seen = kit.log().Lines().size();
    for (int i = 0; i < limit && S::sGameStatus != S::MADE_PUZZLE; ++i) {
        kit.Frame();
        const auto& lines = kit.log().Lines();
        for (; seen < lines.size(); ++seen)
            if (lines[seen].rfind("clicked position:", 0) == 0) record.tapFrames.push_back(kit.engine().FrameCount());
        if (S::sGameStatus == S::MADE_PUZZLE) record.madeFrame = kit.engine().FrameCount();
    }
    return record;
}

TEST(PuzzleScrambler, TestModeReplaysNothingAndLeavesTheBoardSolved) {
    GameSceneKit kit({.testMode = true});
    ScrambleRecord r = Scramble(kit, 3);
    EXPECT_TRUE(r.tapFrames.empty());
    EXPECT_EQ(r.madeFrame, 1u);
    EXPECT_EQ(kit.bms().mSpaceLine, 2);
    EXPECT_EQ(kit.bms().mSpaceColumn, 0);
}

TEST(PuzzleScrambler, LevelOneSlidesItsOneTileAndIsMadeInALaterFrame) {
    GameSceneKit kit;
    ScrambleRecord r = Scramble(kit);
    ASSERT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    ASSERT_EQ(r.tapFrames.size(), 1u);
    EXPECT_GT(r.madeFrame, r.tapFrames.back());
    // The table's cells keep the solved layout's tiles; the board has moved them.
    platform::GameObject* slid = SMS::sSceneArray[0].blockArray.at(2, 1).sceneObject.get();
    EXPECT_EQ(kit.bms().mSpaceLine, 2);
    EXPECT_EQ(kit.bms().mSpaceColumn, 1);
    EXPECT_EQ(kit.bms().allocateDatas[2][0]->blockObject.get(), slid);
    // The replay is not the player's: no move is counted and the allowance stays.
    EXPECT_EQ(S::sTouchCount, 0);
    EXPECT_EQ(S::sMoveCounter, 1);
}

TEST(PuzzleScrambler, ARefusedTapUsesUpItsTurnAndTheNextComesInTheNextFrame) {
    GameSceneKit kit({.storedCompleteScene = 20});  // level 22
    ScrambleRecord r = Scramble(kit);
    ASSERT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    ASSERT_EQ(r.tapFrames.size(), 3u);
    EXPECT_EQ(r.tapFrames[2], r.tapFrames[1] + 1);  // (0,4) refused, (0,0) right after
    EXPECT_GT(r.madeFrame, r.tapFrames[2]);
    // Only the first slide changed the board: the empty cell moved from (3,1) to (3,4).
    EXPECT_EQ(kit.bms().mSpaceLine, 3);
    EXPECT_EQ(kit.bms().mSpaceColumn, 4);
    const auto& sd = kit.gcs().sd;
    EXPECT_EQ(kit.bms().allocateDatas[3][1]->blockObject.get(), sd.blockArray.at(3, 2).sceneObject.get());
    EXPECT_EQ(kit.bms().allocateDatas[0][0]->blockObject.get(), sd.blockArray.at(0, 0).sceneObject.get());
}

TEST(PuzzleScrambler, WaitsWhileAnyTileMoves) {
    GameSceneKit kit;
    S::sMovingBlockCount = 1;
    for (int i = 0; i < 10; ++i) kit.Frame();
    EXPECT_EQ(S::sGameStatus, S::ON_MAKING_PUZZLE);
    EXPECT_EQ(kit.sms().mPuzzleCounter, 1);
    EXPECT_FALSE(kit.log().Contains("clicked position:(2, 1)"));

    S::sMovingBlockCount = 0;
    ASSERT_TRUE(kit.RunUntilStatus(S::MADE_PUZZLE, 10));
    EXPECT_EQ(kit.sms().mPuzzleCounter, 0);
}

TEST(PuzzleScrambler, LeavingTheScrambleStatusStopsTheDriverWhereItIs) {
    GameSceneKit kit({.storedCompleteScene = 24});  // level 26: 23 taps
    for (int i = 0; i < 4; ++i) kit.Frame();
    int left = kit.sms().mPuzzleCounter;
    ASSERT_GT(left, 0);
    ASSERT_LT(left, 23);
    S::SetGameStatus(S::GAME_START);
    for (int i = 0; i < 10; ++i) kit.Frame();
    EXPECT_EQ(kit.sms().mPuzzleCounter, left);
    EXPECT_EQ(S::sGameStatus, S::GAME_START);
}

// Every level scrambles to a playable puzzle, and the replay only rearranges its tiles.
TEST(PuzzleScrambler, EveryLevelIsMadeAndKeepsItsTiles) {
    for (int n = 0; n < 29; ++n) {
        SCOPED_TRACE("level index " + std::to_string(n));
        GameSceneKit kit({.storedCompleteScene = n - 1});
        ASSERT_TRUE(kit.RunUntilStatus(S::MADE_PUZZLE, 5000));
        EXPECT_EQ(S::sCurrentSceneNumber, n);
        const auto& grid = SMS::sSceneArray[n].blockArray;
        std::map<std::string, int> solved, puzzle;
        for (int l = 0; l < grid.Lines(); ++l)
            for (int c = 0; c < grid.Columns(); ++c) {
                ++solved[SMS::GetBlockName(grid.at(l, c).kind) + "(Clone)"];
                ++puzzle[kit.bms().allocateDatas[l][c]->blockObject->Name()];
            }
        EXPECT_EQ(puzzle, solved);
        EXPECT_EQ(S::sMovingBlockCount, 0);
    }
}

}  // namespace
