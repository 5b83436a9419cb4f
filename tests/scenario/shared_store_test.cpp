// The real game beside another program writing its settings file (the settings command, a
// second game): a win, a lost try and the next level work on what is stored at that moment,
// so nothing the other program stored is undone by the game's older copy.
#include <gtest/gtest.h>

#include "game/flow/StatusControlScript.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

using SCS = StatusControlScript;

// Level 1's one winning slide (the tile left of the empty cell), then the roll, until the
// level's pieces are leaving.
void WinLevelOne(PlayGame& game) {
    BlockMovingScript& board = game.Board();
    game.Tap(game.Tile(board.mSpaceLine, board.mSpaceColumn - 1).WorldPosition().xy());
    game.Step(kSlideFrames);
    PlayGame::Roll();
    ASSERT_GE(game.StepUntil([] { return PlayGame::Status() == GSE::GO_TO_NEXT; }, 60 * 30), 0);
    ASSERT_EQ(game.CountStatus("BASKET_IN"), 1);
}

TEST(SharedStore, AWinKeepsProgressAnotherProgramStoredAndTheNextLevelFollowsIt) {
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.StoreAsAnotherProgram([](platform::SettingsStore& s) { s.SetInt("CompleteScene", 25); });
    WinLevelOne(game);
    EXPECT_EQ(game.StoredInt("CompleteScene"), 25) << "the game's old copy said -1";
    EXPECT_EQ(game.StoredInt("Stars_1"), 3);
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(SCS::sCurrentSceneNumber, 26);
    EXPECT_EQ(game.LevelLabel(), "Level:27");
}

TEST(SharedStore, ALostTryTakesALifeFromTheCountStoredNow) {
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.StoreAsAnotherProgram([](platform::SettingsStore& s) { s.SetInt("RemainLife", 2); });
    game.Press("TryAgainButton");
    game.Step();
    ASSERT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    EXPECT_EQ(game.StoredInt("RemainLife"), 1) << "the game's old copy said 6";
    EXPECT_EQ(SCS::GetRemainLife(), 1);
}

TEST(SharedStore, TheLivesShownFollowAnotherProgramWithinHalfASecond) {
    PlayGame game({.remainLife = 6});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.StoreAsAnotherProgram([](platform::SettingsStore& s) { s.SetInt("RemainLife", 3); });
    game.Step(31);
    EXPECT_EQ(SCS::GetRemainLife(), 3);
    EXPECT_EQ(game.StoredInt("RemainLife"), 3);
}

TEST(StoredProgress, BelowTheFirstLevelPlaysTheFirstLevel) {
    for (int stored : {-2, -100, INT_MIN}) {
        SCOPED_TRACE(stored);
        PlayGame game({.completeScene = stored});
        ASSERT_TRUE(game.WaitForPuzzle());
        EXPECT_EQ(SCS::sCurrentSceneNumber, 0);
        EXPECT_EQ(game.LevelLabel(), "Level:1");
    }
}

TEST(StoredProgress, PastTheLastLevelShowsTheFinalScreen) {
    for (int stored : {29, 1000}) {
        SCOPED_TRACE(stored);
        PlayGame game({.completeScene = stored});
        ASSERT_GE(game.StepUntilStatus(GSE::GAME_END, 60), 0);
        EXPECT_EQ(SCS::GetCompleteScene(), 28);
        EXPECT_EQ(game.Instances("FinishObject"), 1);
    }
}

}  // namespace
}  // namespace play
