// The first level's guide in the real game when the player gives the try up with the retry
// button before rolling: the rebuilt level shows one guide and one finger, not two.
#include <gtest/gtest.h>

#include "game/levels/SceneMakeScript.h"
#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

TEST(TutorialRetry, TheRebuiltFirstLevelShowsExactlyOneFingerOnTheBoard) {
    SettingsFile settings;
    PlayedGame game(settings);
    ASSERT_TRUE(game.RunUntilPlayable());
    game.Frames(3);
    ASSERT_EQ(game.Instances("Finger"), 1);

    if (game.scene().Find("TryAgainButton") != nullptr)
        game.Tap("TryAgainButton");
    else
        game.LoseTheTry();
    game.Frames(2);
    EXPECT_EQ(game.Instances("TrainingObject"), 0);
    EXPECT_EQ(game.Instances("Finger"), 0) << "no finger over a board that is falling apart";

    ASSERT_TRUE(game.RunUntil([] { return SCS::sGameStatus == SCS::GO_TO_NEXT; }));
    ASSERT_TRUE(game.RunUntilPlayable());
    game.Frames(3);
    EXPECT_EQ(SCS::sCurrentSceneNumber, 0);
    EXPECT_EQ(game.Instances("TrainingObject"), 1);
    ASSERT_EQ(game.Instances("Finger"), 1);
    platform::GameObject* finger = game.scene().Find("Finger(Clone)");
    EXPECT_NEAR(finger->WorldPosition().x, SceneMakeScript::sFingerVector1.x, 0.02f);
    EXPECT_NEAR(finger->WorldPosition().y, SceneMakeScript::sFingerVector1.y, 0.02f);
}

}  // namespace
}  // namespace lives_ads
