// The desktop stand-in ad network: load delays, the fill modes, the sample video that covers
// the screen and counts down on the frame clock, its close button, and the banner strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ads/AdsRuntime.h"
#include "platform/ads/SimulatedAds.h"
#include "support/TempAssets.h"

namespace {

namespace ads = platform::ads;

// Exercises a simulated ad network by running engine frames in place of real time. Start builds an
// engine and a network for one mode and load delay, and records service A's video callbacks as
// words in events, so a test can compare their whole order at once. Seconds turns a time into
// frames, while the video, its close button and the banner are looked up by name as scene objects.
// Service B reports through a result callback instead. The final test needs no fixture and covers
// command line options and stored ids.
class SimulatedAds : public ::testing::Test {
protected:
    void Start(ads::AdsMode mode, float delay = 1.0f) {
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
        ads::AdsConfig config;
        config.mode = mode;
        config.loadDelaySeconds = delay;
        network = ads::InstallSimulatedAds(*engine, config);
        auto& video = network->A().RewardBasedVideo();
        video.OnAdLoaded.Subscribe([this] { events.push_back("loaded"); });
        video.OnAdFailedToLoad.Subscribe([this](std::string) { events.push_back("failed"); });
        video.OnAdOpening.Subscribe([this] { events.push_back("opening"); });
        video.OnAdStarted.Subscribe([this] { events.push_back("started"); });
        video.OnAdRewarded.Subscribe([this](double, std::string) { events.push_back("rewarded"); });
        video.OnAdClosed.Subscribe([this] { events.push_back("closed"); });
    }
    // The current services are registered outside the fixture, so they are cleared here, before
    // the network they belong to is destroyed with the members.
    void TearDown() override { ads::InstallAdServices(nullptr, nullptr, {}); }
    void Seconds(float s) {
        // Rounds to the nearest frame at 60 a second, so 1.4 gives 84 frames. Without the added
        // half, a product just under a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine->Frame();
    }
    ads::RewardedVideoA& video() { return network->A().RewardBasedVideo(); }
    platform::GameObject* Find(const char* name) { return engine->GetScene().Find(name); }
    void LoadA() { video().LoadAd(ads::AdRequest::Builder().Build(), "any-unit"); }

    // Members are destroyed in reverse order: the network goes before the engine it was installed
    // on, and the engine before the registry and the assets it was built from.
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<ads::SimulatedAdNetwork> network;
    std::vector<std::string> events;
};

TEST_F(SimulatedAds, ModesDecideWhatLoadsAfterTheDelay) {
    // In Fail mode service B still says it is ready, because its failure comes out when Show is
    // called. That is what sets Fail apart from None in this table.
    struct Row {
        ads::AdsMode mode;
        bool aLoads, bReady;
    } rows[] = {
        {ads::AdsMode::Ok, true, true},      {ads::AdsMode::None, false, false},
        {ads::AdsMode::Fail, false, true},   {ads::AdsMode::AOnly, true, false},
        {ads::AdsMode::BOnly, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(ads::AdsModeName(row.mode));
        events.clear();
        Start(row.mode, 1.5f);
        EXPECT_EQ(ads::CurrentServiceA(), &network->A());
        LoadA();
        // The delay of 1.5 seconds is 90 frames. These 84 stop short of it, and the 12 frames run
        // further down bring the total to 96.
        Seconds(1.4f);
        EXPECT_TRUE(events.empty());
        // Service B gets no load call in this test; its delay runs from Start by itself.
        EXPECT_FALSE(network->B().IsReady("rewardedVideo"));
        Seconds(0.2f);
        EXPECT_EQ(video().IsLoaded(), row.aLoads);
        EXPECT_EQ(events, std::vector<std::string>{row.aLoads ? "loaded" : "failed"});
        EXPECT_EQ(network->B().IsReady("rewardedVideo"), row.bReady);
    }
}

TEST_F(SimulatedAds, AServiceAVideoWatchedToTheEndRewardsThenCloses) {
    Start(ads::AdsMode::Ok, 0.5f);
    LoadA();
    Seconds(1);
    // Drops the "loaded" entry, so the list compared below holds just what Show causes.
    events.clear();
    video().Show();
    // Showing uses up the loaded video. Both callbacks below arrive inside Show, as no frame has
    // run yet.
    EXPECT_FALSE(video().IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "started"}));
    auto* overlay = Find(ads::kSampleVideoOverlayName);
    ASSERT_NE(overlay, nullptr);
    EXPECT_GE(overlay->sprite->sortingOrder, 10000);
    EXPECT_NE(overlay->Find(ads::kSampleVideoCloseName)->pointer, std::nullopt);
    auto* label = overlay->Find(ads::kSampleVideoLabelName);
    EXPECT_EQ(label->text->text, "Sample video\n5");
    Seconds(2);
    // The label found earlier is rewritten in place: two of the five seconds are gone, so 3 is
    // left.
    EXPECT_EQ(label->text->text, "Sample video\n3");
    // With the two seconds before, this makes 5.1, just past the video's end. The overlay is gone
    // afterwards, so overlay and label must not be read again.
    Seconds(3.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "started", "rewarded", "closed"}));
    EXPECT_EQ(Find(ads::kSampleVideoOverlayName), nullptr);
}

TEST_F(SimulatedAds, TheCloseButtonEndsTheVideoWithoutAReward) {
    Start(ads::AdsMode::Ok, 0.5f);
    LoadA();
    Seconds(1);
    events.clear();
    video().Show();
    Seconds(1);
    // Calls the handler directly, so no pointer position or hit test is involved.
    Find(ads::kSampleVideoCloseName)->pointer->onClick();
    Seconds(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "started", "closed"}));
    EXPECT_EQ(Find(ads::kSampleVideoOverlayName), nullptr);
}

TEST_F(SimulatedAds, ServiceBReportsFinishedSkippedOrFailedAndIsReadyAgainLater) {
    std::vector<ads::ShowResult> results;
    // Reads network through the fixture on every call, so the same lambda works after the second
    // Start has replaced the network.
    auto show = [&] { network->B().Show("rewardedVideo", {[&](ads::ShowResult r) { results.push_back(r); }}); };

    Start(ads::AdsMode::BOnly, 0.5f);
    Seconds(1);
    show();
    EXPECT_FALSE(network->B().IsReady("rewardedVideo"));
    // The first wait lets the five second video run out, the next one covers the 0.5 second
    // reload.
    Seconds(5.1f);
    Seconds(1);
    EXPECT_TRUE(network->B().IsReady("rewardedVideo"));
    show();
    Seconds(1);
    Find(ads::kSampleVideoCloseName)->pointer->onClick();
    Seconds(0.1f);
    EXPECT_EQ(results, (std::vector<ads::ShowResult>{ads::ShowResult::Finished, ads::ShowResult::Skipped}));

    results.clear();
    Start(ads::AdsMode::Fail, 0.5f);
    Seconds(1);
    show();
    // The result is already there although no frame has run since show, so a failure is reported
    // from inside the call.
    EXPECT_EQ(results, std::vector<ads::ShowResult>{ads::ShowResult::Failed});
    EXPECT_EQ(Find(ads::kSampleVideoOverlayName), nullptr);
}

TEST_F(SimulatedAds, ALoadedBannerIsAStripAtTheBottomOfTheScreen) {
    Start(ads::AdsMode::Ok, 0.5f);
    auto banner = network->A().CreateBanner("any", ads::AdSize::Banner, ads::AdPosition::Bottom);
    int loaded = 0;
    banner->OnAdLoaded.Subscribe([&] { ++loaded; });
    Seconds(1);
    // A second is twice the load delay, so a banner that loaded on creation would be visible by
    // now.
    EXPECT_EQ(Find(ads::kSampleBannerName), nullptr);  // not asked to load
    banner->LoadAd(ads::AdRequest::Builder().Build());
    Seconds(1);
    EXPECT_EQ(loaded, 1);
    auto* strip = Find(ads::kSampleBannerName);
    ASSERT_NE(strip, nullptr);
    const auto& camera = engine->GetScene().MainCamera();
    // The orthographic size is half the visible height, so this is the y of the screen's lower
    // edge.
    float bottom = camera.position.y - camera.orthographicSize;
    EXPECT_NEAR(strip->WorldPosition().y - strip->sprite->size.y / 2, bottom, 1e-4);
    // Destroying the handle is what takes the strip away; the scene gets one frame to drop it.
    banner.reset();
    engine->Frame();
    EXPECT_EQ(Find(ads::kSampleBannerName), nullptr);
}

TEST(AdsConfig, OptionsAndStoredIds) {
    ads::AdsConfig config;
    std::string error;
    EXPECT_TRUE(ads::ApplyAdsOption(config, "--ads", "b-only", error));
    EXPECT_EQ(config.mode, ads::AdsMode::BOnly);
    EXPECT_TRUE(ads::ApplyAdsOption(config, "--ads-delay", "2.5", error));
    EXPECT_FLOAT_EQ(config.loadDelaySeconds, 2.5f);
    EXPECT_TRUE(ads::ApplyAdsOption(config, "--ads-app-id", "cli-app", error));
    EXPECT_TRUE(error.empty());
    // The return value tells whether the option is one for ads, not whether its value was good. A
    // bad value still returns true and is reported through error, as the loop below shows.
    EXPECT_FALSE(ads::ApplyAdsOption(config, "--frames", "10", error));
    for (auto [option, value] : {std::pair{"--ads", "sometimes"}, {"--ads-delay", "-1"}, {"--ads-delay", "soon"}}) {
        error.clear();
        EXPECT_TRUE(ads::ApplyAdsOption(config, option, value, error));
        EXPECT_FALSE(error.empty()) << option << " " << value;
    }
    // The rejected "sometimes" left the mode set earlier as it was.
    EXPECT_EQ(config.mode, ads::AdsMode::BOnly);

    auto store = platform::MakeMemorySettings();
    store->SetString("AdsAppIdA", "stored-app");
    store->SetString("AdsBannerUnitIdA", "stored-banner");
    // Stored ids fill fields that are still unset, so this has to run after the options have been
    // applied.
    ads::ReadAdIds(*store, config.ids);
    EXPECT_EQ(config.ids.appIdA, "cli-app");  // the command line wins
    EXPECT_EQ(config.ids.bannerUnitIdA, "stored-banner");
    EXPECT_EQ(config.ids.rewardedUnitIdA, "");
}

}  // namespace
