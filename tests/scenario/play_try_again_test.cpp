// The try-again control with no life left, in the real game. The offer board lies over the
// whole screen, so a player's tap on the control does nothing; the control's own handler, run
// as its button would run it, takes the lives to -1 and shows another offer. The -1 stays in
// the settings file across a restart, and a watched video then brings five lives, not six.
#include <gtest/gtest.h>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {


TEST(TryAgainWithNoLives, GoesToMinusOneOffersAgainKeepsItOverARestartAndAVideoGivesAllSix) {
    PlayGame game({.completeScene = kBeforeLevel5, .remainLife = 0});
    ASSERT_GE(game.StepUntilStatus(GSE::DONUTS_ZERO, 10), 0);
    game.Step();
    ASSERT_EQ(game.Instances("AdsBoard"), 1);
    ASSERT_TRUE(game.LivePieces().empty()) << "no level without a life";

    platform::GameObject* retry = game.scene().Find("TryAgainButton");
    ASSERT_NE(retry, nullptr);
    game.Tap(retry->WorldPosition().xy());
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 0) << "the board takes the tap";
    EXPECT_EQ(game.StoredInt("RemainLife"), 0);

    retry->pointer->onClick();
    game.Step();
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    EXPECT_EQ(game.log().Count("Fail"), 1);
    EXPECT_EQ(StatusControlScript::GetRemainLife(), -1);
    EXPECT_EQ(game.StoredInt("RemainLife"), -1);
    EXPECT_EQ(PlayGame::Status(), GSE::DONUTS_ZERO);
    EXPECT_EQ(game.CountStatus("DONUTS_ZERO"), 2);
    EXPECT_EQ(game.Instances("AdsBoard"), 2) << "another offer on top of the first";
    EXPECT_TRUE(game.LivePieces().empty());

    game.Reopen();
    ASSERT_GE(game.StepUntilStatus(GSE::DONUTS_ZERO, 10), 0);
    game.Step(5);
    EXPECT_EQ(StatusControlScript::GetRemainLife(), -1);
    EXPECT_EQ(game.StoredInt("RemainLife"), -1) << "the first frames write the held count back";
    EXPECT_EQ(game.Instances("AdsBoard"), 1);
    EXPECT_TRUE(game.LivePieces().empty());

    game.Step(120);  // the player reads the offer while the video loads
    platform::GameObject* yes = game.scene().FindPath("AdsBoard(Clone)/YesButton");
    ASSERT_NE(yes, nullptr);
    game.Tap(yes->WorldPosition().xy());
    ASSERT_TRUE(game.WaitForPuzzle(900)) << "the video ends and the level is built";
    EXPECT_EQ(game.CountStatus("ADS_REWARDED"), 1);
    EXPECT_EQ(StatusControlScript::GetRemainLife(), 6) << "a video fills the lives, also from minus one";
    EXPECT_EQ(game.StoredInt("RemainLife"), 6);
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, kBeforeLevel5 + 1);
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
}

}  // namespace
}  // namespace play
