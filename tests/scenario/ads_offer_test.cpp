// The video offer in the real game, on the simulated ad network in each of its modes: the
// last life lost, the offer board, Yes or No pressed through the pointer path, the sample
// video watched or closed early, and what the player is left with.
#include <gtest/gtest.h>

#include "game/ads/AdsButtonScript.h"
#include "game/ads/AdsHandleScript.h"
#include "game/support/FakeAdServices.h"
#include "platform/ads/AdsRuntime.h"
#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

namespace ads = platform::ads;

const std::string kVideo = ads::kSampleVideoOverlayName;
const std::string kVideoClose = std::string(ads::kSampleVideoOverlayName) + "/" + ads::kSampleVideoCloseName;

// A game on its last life, on level index 2, with the offer board up after the lost try.
class OfferBoard : public ::testing::Test {
protected:
    void Open(const std::string& mode, std::string language = "en", float adsDelaySeconds = 1.0f) {
        settings.Seed([](platform::SettingsStore& s) {
            s.SetInt("RemainLife", 1);
            s.SetInt("CompleteScene", 1);
        });
        game = std::make_unique<PlayedGame>(settings, PlayOptions{.ads = mode, .adsDelaySeconds = adsDelaySeconds, .language = language});
        ASSERT_TRUE(game->RunUntilPlayable());
        // Past the simulated loading time, so whatever the mode fills is ready.
        game->Seconds(1.5);
        game->LoseTheTry();
        game->Frames(1);
        ASSERT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
        ASSERT_EQ(game->Instances("AdsBoard"), 1);
    }

    SettingsFile settings;
    std::unique_ptr<PlayedGame> game;
};

struct YesCase {
    const char* mode;
    bool rewarded;      // the video plays to its end and fills the lives
    const char* shown;  // the broker's line as it asks a service to show
    bool waits = false; // no video ever loads: Yes says it is loading and waits its while first
};

class YesOnTheOfferBoard : public OfferBoard, public ::testing::WithParamInterface<YesCase> {};

TEST_P(YesOnTheOfferBoard, EndsInFullLivesAndTheSameLevelOrInANewOffer) {
    const YesCase c = GetParam();
    Open(c.mode);
    game->Tap("AdsBoard(Clone)/YesButton");
    if (c.waits) {
        EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/YesButton/Label").rfind("Loading", 0), 0u);
        EXPECT_EQ(game->Count(c.shown), 0);
        game->Frames(AdsButtonScript::LOAD_WAIT_FRAMES);
    }
    game->Frames(1);  // outcomes reach the game at the start of the next frame
    // In front of the player: the sample video, or at once a new offer.
    EXPECT_EQ(game->scene().Find(kVideo) != nullptr, c.rewarded);
    EXPECT_EQ(game->Instances("AdsBoard"), c.rewarded ? 0 : 1);
    EXPECT_EQ(game->Count(c.shown), 1);

    game->Seconds(6);  // the sample video runs five seconds
    EXPECT_EQ(game->scene().Find(kVideo), nullptr);
    if (c.rewarded) {
        EXPECT_EQ(game->Count("status:ADS_REWARDED"), 1);
        EXPECT_EQ(SCS::GetRemainLife(), 6);
        ASSERT_TRUE(game->RunUntilPlayable());
        EXPECT_EQ(SCS::sCurrentSceneNumber, 2) << "the lost level is played again";
        EXPECT_EQ(game->LifeIconsShown(), 5);
        EXPECT_EQ(game->Instances("AdsBoard"), 0);
        EXPECT_EQ(game->Count("status:DONUTS_ZERO"), 1) << "no second offer";
    } else {
        EXPECT_EQ(game->Count("status:ADS_FAILED"), 1);
        EXPECT_EQ(game->Count("status:ADS_REWARDED"), 0);
        EXPECT_EQ(SCS::GetRemainLife(), 0);
        EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
        EXPECT_EQ(game->Instances("AdsBoard"), 1) << "a new offer";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryAdsMode, YesOnTheOfferBoard,
    ::testing::Values(YesCase{"ok", true, "service A showing"}, YesCase{"a-only", true, "service A showing"},
                      YesCase{"b-only", true, "Show ads with option."},
                      YesCase{"none", false, "False", true}, YesCase{"fail", false, "Show ads with option."}),
    [](const auto& info) {
        std::string name = info.param.mode;
        for (char& ch : name)
            if (ch == '-') ch = '_';
        return name;
    });

TEST_F(OfferBoard, YesWhileTheVideoLoadsWaitsForItAndPlaysIt) {
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 0); });
    game = std::make_unique<PlayedGame>(settings, PlayOptions{.adsDelaySeconds = 2.0f});
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("AdsBoard") == 1; }, 10));
    game->Tap("AdsBoard(Clone)/YesButton");
    EXPECT_EQ(game->Instances("AdsBoard"), 1);
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/YesButton/Label").rfind("Loading", 0), 0u);
    ASSERT_TRUE(game->RunUntil([&] { return game->scene().Find(kVideo) != nullptr; }, 3 * 60)) << "shown once loaded";
    EXPECT_EQ(game->Instances("AdsBoard"), 0);
    EXPECT_EQ(game->Count("status:ADS_FAILED"), 0);
    game->Seconds(6);
    EXPECT_EQ(game->Count("status:ADS_REWARDED"), 1);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
}

TEST_F(OfferBoard, AVideoClosedEarlyBringsANewOfferAndNoLife) {
    Open("ok");
    game->Tap("AdsBoard(Clone)/YesButton");
    ASSERT_NE(game->scene().Find(kVideo), nullptr);
    EXPECT_EQ(game->Instances("AdsBoard"), 0);
    game->Seconds(1);
    game->Tap(kVideoClose);
    game->Frames(2);
    EXPECT_EQ(game->scene().Find(kVideo), nullptr);
    EXPECT_EQ(game->Count("status:ADS_SKIPPED"), 1);
    EXPECT_EQ(game->Count("status:ADS_REWARDED"), 0);
    EXPECT_EQ(SCS::GetRemainLife(), 0);
    EXPECT_EQ(game->Instances("AdsBoard"), 1);
    EXPECT_EQ(game->LabelAt("Notice(Clone)/Text"), "Only a whole video\nrefills the donuts");

    // The next video is loading; a second try, watched to the end, fills the lives.
    game->Seconds(1.5);
    game->Tap("AdsBoard(Clone)/YesButton");
    game->Seconds(6);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(game->Count("status:ADS_SKIPPED"), 1);
    EXPECT_EQ(game->Count("status:ADS_REWARDED"), 1);
}

TEST_F(OfferBoard, WithNoVideoAnywhereYesOffersAgainAndNoWaitsForTheClock) {
    Open("none");
    game->Tap("AdsBoard(Clone)/YesButton");
    game->Frames(1);
    EXPECT_EQ(game->Instances("AdsBoard"), 1);
    game->Tap("AdsBoard(Clone)/NoButton");
    EXPECT_EQ(game->Instances("AdsBoard"), 0);
    ASSERT_EQ(game->Instances("RemainTimeBoard"), 1);
    EXPECT_EQ(game->LabelAt("RemainTimeBoard(Clone)/Canvas/Text"), "To next donuts,");
    EXPECT_EQ(game->LabelAt("RemainTimeBoard(Clone)/Canvas/CounterText"), "30 : 00");
    EXPECT_TRUE(game->log().Contains("originalCounter:0"));
    EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
}

TEST_F(OfferBoard, ServiceBShowsWhenServiceAHasNoVideoAndFinishesOnce) {
    Open("b-only");
    EXPECT_GE(game->Count("HandleRewardBasedVideoFailedToLoad event received with message: No fill (simulated)"), 1);
    game->Tap("AdsBoard(Clone)/YesButton");
    EXPECT_EQ(game->Count("service A showing"), 0);
    EXPECT_EQ(game->Count("Show ads with option."), 1);
    game->Seconds(6);
    EXPECT_EQ(game->Count("The ad was successfully shown."), 1);
    EXPECT_EQ(game->Count("status:ADS_REWARDED"), 1);
    EXPECT_EQ(game->Count("status:ADS_SKIPPED") + game->Count("status:ADS_FAILED"), 0);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
}

TEST_F(OfferBoard, OnASlowNetworkYesWaitsAWhileThenSaysNoVideoOffersAgainAndLaterPlays) {
    Open("ok", "en", 20.0f);
    game->Tap("AdsBoard(Clone)/YesButton");
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/YesButton/Label").rfind("Loading", 0), 0u);
    game->Frames(AdsButtonScript::LOAD_WAIT_FRAMES - 10);
    EXPECT_EQ(game->Count("status:ADS_FAILED"), 0) << "still waiting for the video";
    EXPECT_EQ(game->Instances("AdsBoard"), 1);
    game->Frames(11);
    EXPECT_EQ(game->scene().Find(kVideo), nullptr);
    EXPECT_EQ(game->Count("status:ADS_FAILED"), 1);
    ASSERT_EQ(game->Instances("AdsBoard"), 1);
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/YesButton/Label"), "Yes") << "a new board";
    EXPECT_EQ(game->LabelAt("Notice(Clone)/Text"), "No video right now:\ntry again later");

    ASSERT_TRUE(game->RunUntil([&] { return game->log().Contains("Ads load ok."); }, 60 * 25));
    game->Tap("AdsBoard(Clone)/YesButton");
    EXPECT_NE(game->scene().Find(kVideo), nullptr);
    game->Seconds(6);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    ASSERT_TRUE(game->RunUntilPlayable());
    EXPECT_EQ(game->Instances("AdsBoard"), 0);
}

struct CaptionCase {
    const char* language;
    const char* offer;
    const char* yes;
    const char* no;
    const char* refill;
};

class OfferCaptions : public OfferBoard, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(OfferCaptions, FollowTheLanguage) {
    Open("none", GetParam().language);
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/Canvas/Text"), GetParam().offer);
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/YesButton/Label"), GetParam().yes);
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/NoButton/Label"), GetParam().no);
    game->Tap("AdsBoard(Clone)/NoButton");
    EXPECT_EQ(game->LabelAt("RemainTimeBoard(Clone)/Canvas/Text"), GetParam().refill);
}

INSTANTIATE_TEST_SUITE_P(JapaneseAndEnglish, OfferCaptions,
                         ::testing::Values(CaptionCase{"ja", "動画を見て\nドーナツを満タンに！", "はい", "いいえ", "次のドーナツまで"},
                                           CaptionCase{"en", "Check a movie ads\nto fill donuts up.", "Yes", "No",
                                                       "To next donuts,"}),
                         [](const auto& info) { return std::string(info.param.language); });

// The whole road from a roll that misses on the last life: the donut ends its try on the
// scrambled board, the pieces fall away, and the offer board is what the player sees.
TEST(LastLife, ARollThatMissesBringsTheOfferAndAWatchedVideoPlaysTheLevelAgain) {
    SettingsFile settings;
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 1); });
    PlayedGame game(settings);
    ASSERT_TRUE(game.RunUntilPlayable());
    game.Seconds(1.5);
    game.Tap("RollButton_0_5(Clone)");
    EXPECT_EQ(game.Count("status:GAME_START"), 1);
    ASSERT_TRUE(game.RunUntilStatus(SCS::DONUTS_ZERO, 60 * 30));
    EXPECT_EQ(game.Count("status:DONUTS_SLEEP") + game.Count("status:DONUTS_FALL") + game.Count("status:DONUTS_LOOP"), 1);
    EXPECT_EQ(game.Count("Fail"), 1);
    EXPECT_EQ(SCS::GetRemainLife(), 0);
    EXPECT_EQ(game.LifeIconsShown(), 0);
    EXPECT_EQ(game.Instances("AdsBoard"), 1);

    game.Seconds(2);  // the lost level's pieces fall away behind the board
    EXPECT_EQ(game.Instances("Donuts_0_1"), 0);
    EXPECT_EQ(game.Instances("AdsBoard"), 1);
    game.Tap("AdsBoard(Clone)/YesButton");
    game.Seconds(6);
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(SCS::sCurrentSceneNumber, 0);
    EXPECT_EQ(game.Instances("Donuts_0_1"), 1);
    EXPECT_EQ(game.Instances("AdsBoard"), 0);
}

// Service A driven by hand inside the real game, to place its load failures in time.
TEST(AdsRetry, TwoLoadFailuresOneSecondApartGiveOneRequestTwoSecondsAfterTheSecond) {
    adstest::FakeServiceA serviceA;
    adstest::FakeServiceB serviceB;
    SettingsFile settings;
    {
        PlayedGame game(settings, {.installAds = [&](platform::Engine&) {
                                       ads::InstallAdServices(&serviceA, &serviceB, {});
                                   }});
        game.Frames(1);
        ASSERT_EQ(serviceA.video.loads.size(), 1u) << "the broker asks for a video as it is created";

        serviceA.video.OnAdFailedToLoad.Emit("No fill");
        game.Seconds(1);
        serviceA.video.OnAdFailedToLoad.Emit("No fill");
        int framesToRequest = 0;
        while (serviceA.video.loads.size() == 1 && framesToRequest < 600) {
            game.Frames(1);
            ++framesToRequest;
        }
        EXPECT_EQ(serviceA.video.loads.size(), 2u);
        // Handled at the start of the next frame, then two seconds of frames.
        EXPECT_NEAR(framesToRequest, 1 + 120, 1);
        game.Seconds(5);
        EXPECT_EQ(serviceA.video.loads.size(), 2u) << "a single re-request";
    }
    ads::InstallAdServices(nullptr, nullptr, {});
}

}  // namespace
}  // namespace lives_ads

namespace lives_ads {
namespace {

TEST_F(OfferBoard, TheRefillTimeBoardLeadsBackToTheVideoOffer) {
    Open("ok");
    game->Tap("AdsBoard(Clone)/NoButton");
    ASSERT_EQ(game->Instances("RemainTimeBoard"), 1);
    EXPECT_EQ(game->LabelAt("RemainTimeBoard(Clone)/VideoButton/Label"), "Watch a video");
    game->Seconds(1);
    EXPECT_EQ(game->Instances("RemainTimeBoard"), 1) << "the board waits for the player";

    game->Tap("RemainTimeBoard(Clone)/VideoButton");
    EXPECT_EQ(game->Instances("RemainTimeBoard"), 0);
    ASSERT_EQ(game->Instances("AdsBoard"), 1);
    EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
    EXPECT_EQ(game->Count("back to the video offer"), 1);

    game->Tap("AdsBoard(Clone)/YesButton");
    game->Seconds(6);
    EXPECT_EQ(game->Count("status:ADS_REWARDED"), 1);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    ASSERT_TRUE(game->RunUntilPlayable());
}

}  // namespace
}  // namespace lives_ads
