// While the game waits for lives, its boards are in front of everything: a tap on the retry
// control or anywhere else beside the board does nothing, so no second board piles up, no
// life is taken below zero, and the level that follows stays playable.
#include <gtest/gtest.h>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

class TapsBesideTheBoards : public ::testing::Test {
protected:
    void SetUp() override {
        settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 1); });
        game = std::make_unique<PlayedGame>(settings);
        ASSERT_TRUE(game->RunUntilPlayable());
        game->Seconds(1.5);
        game->LoseTheTry();
        game->Frames(1);
        ASSERT_EQ(game->Instances("AdsBoard"), 1);
    }
    // The retry control in the top bar, the lives row, the corners of a tall screen.
    void TapAllAround() {
        platform::Vec3 retry{2.05f, 4.45f, 0};
        if (auto* button = game->scene().Find("TryAgainButton")) retry = button->WorldPosition();
        for (platform::Vec3 at : {retry, platform::Vec3{-2.3f, 4.45f, 0}, platform::Vec3{-2.7f, -4.8f, 0},
                                  platform::Vec3{2.7f, 4.9f, 0}})
            game->TapAt(at);
        game->Frames(1);
    }
    void ExpectNothingHappened(const char* board) {
        EXPECT_EQ(SCS::GetRemainLife(), 0);
        EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
        EXPECT_EQ(game->Count("status:DONUTS_LOOP"), 1) << "only the try lost before";
        EXPECT_EQ(game->Instances(board), 1);
    }
    void ExpectALevelInPlayAfterTheVideo() {
        game->Tap("AdsBoard(Clone)/YesButton");
        game->Seconds(6);
        EXPECT_EQ(SCS::GetRemainLife(), 6);
        ASSERT_TRUE(game->RunUntilPlayable());
        game->Seconds(3);
        EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
        EXPECT_EQ(game->Instances("AdsBoard"), 0);
        EXPECT_EQ(game->Instances("RemainTimeBoard"), 0);
        EXPECT_EQ(game->Instances("Donuts_0_1"), 1);
    }

    SettingsFile settings;
    std::unique_ptr<PlayedGame> game;
};

TEST_F(TapsBesideTheBoards, DoNothingWhileTheOfferIsUp) {
    TapAllAround();
    ExpectNothingHappened("AdsBoard");
    ExpectALevelInPlayAfterTheVideo();
}

TEST_F(TapsBesideTheBoards, DoNothingWhileTheRefillTimeBoardIsUp) {
    game->Tap("AdsBoard(Clone)/NoButton");
    ASSERT_EQ(game->Instances("RemainTimeBoard"), 1);
    TapAllAround();
    ExpectNothingHappened("RemainTimeBoard");
    EXPECT_EQ(game->Instances("AdsBoard"), 0);
}

}  // namespace
}  // namespace lives_ads
