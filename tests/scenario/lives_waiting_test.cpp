// A player with no lives who declines the video and waits for the clock, in the real game.
#include <gtest/gtest.h>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

TEST(LivesWaiting, NoLivesAndNoVideoWantedPlayResumesWithOneLifeWhenTheClockBringsIt) {
    const std::int64_t now = AfternoonUtc();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 0);
        s.SetInt("CompleteScene", 0);
        s.SetString("StartTime", StoredStartFor(now - 20 * kMinute));
    });
    PlayedGame game(settings, {.nowUtc = now});
    game.Frames(2);
    EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
    EXPECT_EQ(game.Instances("AdsBoard"), 1);
    EXPECT_EQ(game.Instances("Donuts_0_1"), 0) << "no level is built without a life";
    EXPECT_EQ(game.LifeIconsShown(), 0);

    game.Tap("AdsBoard(Clone)/NoButton");
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
    ASSERT_EQ(game.Instances("RemainTimeBoard"), 1);
    EXPECT_EQ(game.LabelAt("RemainTimeBoard(Clone)/Canvas/CounterText"), "10 : 00");

    game.clock().Advance(10 * kMinute - kSecond);
    game.Frames(2);
    EXPECT_EQ(game.LabelAt("RemainTimeBoard(Clone)/Canvas/CounterText"), "00 : 01");
    EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);

    game.clock().Advance(kSecond);
    game.Frames(2);
    EXPECT_EQ(game.Instances("RemainTimeBoard"), 0);
    EXPECT_EQ(SCS::GetRemainLife(), 1);
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_EQ(SCS::sCurrentSceneNumber, 1);
    EXPECT_EQ(game.Instances("Donuts_0_1"), 1);
    EXPECT_EQ(game.LifeIconsShown(), 0) << "the last life is the one in play";
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
}

// Lives that came back while the game was closed reach the count only after the first level
// build, which found none and put up the offer: the offer steps aside before it is ever drawn.
TEST(LivesWaiting, LivesBackWhileClosedArePlayedAtOnceWithoutAnOffer) {
    const std::int64_t now = AfternoonUtc();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 0);
        s.SetString("StartTime", StoredStartFor(now - 95 * kMinute));
    });
    PlayedGame game(settings, {.nowUtc = now});
    game.Frames(1);
    EXPECT_EQ(game.Instances("AdsBoard"), 0) << "gone before the first drawing";
    EXPECT_EQ(game.Count("offer withdrawn: a life is back"), 1);
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_EQ(SCS::GetRemainLife(), 3);
    EXPECT_EQ(game.LifeIconsShown(), 2);
    EXPECT_EQ(game.Instances("Donuts_0_1"), 1);
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
}

// A player who leaves the offer unanswered gets the level back when the clock brings a life.
TEST(LivesWaiting, AnOfferLeftUnansweredStepsAsideWhenALifeComesBack) {
    const std::int64_t now = AfternoonUtc();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 1);
        s.SetString("StartTime", StoredStartFor(now - 20 * kMinute));
    });
    PlayedGame game(settings, {.nowUtc = now});
    ASSERT_TRUE(game.RunUntilPlayable());
    game.LoseTheTry();
    game.Frames(1);
    ASSERT_EQ(game.Instances("AdsBoard"), 1);

    game.clock().Advance(10 * kMinute - kSecond);
    game.Seconds(3);
    EXPECT_EQ(game.Instances("AdsBoard"), 1);
    game.clock().Advance(kSecond);
    game.Frames(2);
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_EQ(SCS::GetRemainLife(), 1);
    EXPECT_EQ(game.Count("status:DONUTS_ZERO"), 1);
}

}  // namespace
}  // namespace lives_ads
