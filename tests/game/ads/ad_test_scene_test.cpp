// The ad test scene on the simulated network: the timed service B show and its one outcome,
// and taps printed on screen.
#include <gtest/gtest.h>

#include "game/ads/AdsHandleScript.h"
#include "game/ads/dummy.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/ads/SimulatedAds.h"
#include "support/TestGame.h"

namespace {

namespace ads = platform::ads;

// Plays the "adtest" scene frame by frame against the simulated ad network and judges it by the
// captured log, the scene's objects and the broker's static ids. Open resets the statics, then
// builds the game with the network installed in the wanted mode; it has to come before Seconds,
// which needs the engine. TearDown takes the services out again while the network object still
// exists, as fixture members are destroyed after it.
class AdTestScene : public ::testing::Test {
protected:
    void Open(ads::AdsMode mode) {
        AdsHandleScript::ResetStatics();
        dummy::appIdForAndroid.clear();
        dummy::adsUnitIdForAndroid.clear();
        ads::AdsConfig config;
        config.mode = mode;
        config.ids.testAppIdA = "test-app";
        config.ids.testRewardedUnitIdA = "test-unit";
        game = std::make_unique<testing_support::TestGame>(
            testing_support::TestGameBuilder().BareEngine().Scene("adtest").InstallAds(
                [this, config](platform::Engine& e) { network = ads::InstallSimulatedAds(e, config); }));
        engine = &game->Engine();
    }
    void TearDown() override {
        ads::InstallAdServices(nullptr, nullptr, {});
        AdsHandleScript::ResetStatics();
    }
    void Seconds(float s) {
        // Adding a half rounds to the nearest frame at 60 a second: 4.9 s gives 294 frames and 0.2
        // s gives 12, so the two steps end at frames 294 and 306, either side of the 300 that make
        // five seconds.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine->Frame();
    }
    int Outcomes() { return log.Count("Finish") + log.Count("Skip") + log.Count("Fail"); }

    platform::LogCapture log;
    std::unique_ptr<testing_support::TestGame> game;
    platform::Engine* engine = nullptr;
    std::unique_ptr<ads::SimulatedAdNetwork> network;
};

TEST_F(AdTestScene, AReadyServiceBVideoShowsAfterFiveSecondsAndEndsWithOneOutcome) {
    Open(ads::AdsMode::Ok);
    Seconds(4.9f);
    EXPECT_FALSE(log.Contains("Request"));
    Seconds(0.2f);
    EXPECT_TRUE(log.Contains("Request"));
    EXPECT_NE(engine->GetScene().Find(ads::kSampleVideoOverlayName), nullptr);
    EXPECT_EQ(AdsHandleScript::appIdAndroId, "test-app");
    EXPECT_EQ(AdsHandleScript::adsUnitIdAndroid, "test-unit");
    Seconds(6);
    EXPECT_EQ(log.Count("Finish"), 1);
    // One "Finish" and a total of one together rule out a "Skip" or "Fail" for the same video.
    EXPECT_EQ(Outcomes(), 1);
}

TEST_F(AdTestScene, WithNothingReadyOnlyTheRequestAndTheReadinessAreLogged) {
    Open(ads::AdsMode::None);
    // Twelve seconds go well past the five-second mark, leaving time for a wrong outcome to
    // appear.
    Seconds(12);
    EXPECT_TRUE(log.Contains("Request"));
    EXPECT_TRUE(log.Contains("False"));
    EXPECT_EQ(Outcomes(), 0);
}

TEST_F(AdTestScene, ATapIsPrintedOnTheLabelInWorldCoordinates) {
    Open(ads::AdsMode::None);
    engine->Frame();
    auto* driver = engine->GetScene().Find("AdTest")->GetBehaviour<dummy>();
    driver->TouchCallBack({1.5f, -2.0f, 0});
    // Whole numbers print without decimals, so -2.0 becomes -2.
    EXPECT_EQ(engine->GetScene().FindPath("Canvas/Text")->text->text, "TouchPosion x:1.5 y:-2\n");
    EXPECT_TRUE(log.Contains("TouchPosion x:1.5 y:-2"));
}

}  // namespace
