// The rewarded-video broker over two hand-driven services: which service shows, exactly one
// outcome per video, the reload and retry cycle, and events that come from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "game/support/FakeAdServices.h"
#include "game/ads/AdsHandleScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ads/AdsRuntime.h"
#include "support/TempAssets.h"
#include "support/TestGame.h"

namespace {

using platform::ads::ShowResult;
using adstest::FakeServiceA;
using adstest::FakeServiceB;

// Drives the static AdsHandleScript through two fake services, whose events the tests emit by
// hand, and counts the outcomes it reports back. A test creates a broker, asks for a video, emits
// what the service would send and then runs a frame, because events are handled at the next frame
// and not where they are emitted. The broker's state is static and shared by all its instances, so
// SetUp and TearDown both reset it. Load requests are counted throughout: the first comes with the
// first broker, later ones after a close or a failed load.
class Broker : public ::testing::Test {
protected:
    void SetUp() override {
        AdsHandleScript::ResetStatics();
        // The smallest broker the tests need: the script's logText names the child "Log", whose
        // label LogOf reads.
        assets.Write("templates/Broker.json", R"({"name": "Broker",
            "components": [{"type": "AdsHandleScript", "logText": "Log"}],
            "children": [{"name": "Log", "components": [{"type": "TextLabel", "text": ""}]}]})");
        game = std::make_unique<testing_support::TestGame>(testing_support::TestGameBuilder().BareEngine().Assets(assets.Root()));
        engine = &game->Engine();
        platform::ads::AdIds ids;
        ids.appIdA = "app-under-test";
        ids.rewardedUnitIdA = "video-unit-under-test";
        // The broker gets the addresses of the fixture's own fakes. TearDown replaces them with
        // null before those members are destroyed.
        platform::ads::InstallAdServices(&a, &b, ids);
        AdsHandleScript::SetCallBack([this] { ++finished; }, [this] { ++skipped; }, [this] { ++failed; });
    }
    void TearDown() override {
        platform::ads::InstallAdServices(nullptr, nullptr, {});
        AdsHandleScript::ResetStatics();
    }

    platform::GameObject& MakeBroker() { return engine->GetScene().Instantiate("Broker"); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    // Compared with 1, the sum catches a second callback of a different kind, which a check of one
    // counter would miss.
    int Outcomes() const { return finished + skipped + failed; }
    static std::string LogOf(platform::GameObject& broker) { return broker.Find("Log")->text->text; }

    TempAssets assets;
    std::unique_ptr<testing_support::TestGame> game;
    platform::Engine* engine = nullptr;
    FakeServiceA a;
    FakeServiceB b;
    platform::LogCapture log;
    int finished = 0, skipped = 0, failed = 0;
};

TEST_F(Broker, TheFirstCreationInitialisesSubscribesAndRequestsALaterOneOnlyTakesTheLabel) {
    auto& first = MakeBroker();
    EXPECT_EQ(a.initialized, std::vector<std::string>{"app-under-test"});
    EXPECT_EQ(a.video.loads, std::vector<std::string>{"video-unit-under-test"});
    EXPECT_EQ(a.video.OnAdClosed.Count(), 1u);
    EXPECT_EQ(LogOf(first), "\n awake in\n request in\n Ads requested.");

    auto& second = MakeBroker();
    // All these counts stay at one. A second subscription would handle each event twice and so
    // report two outcomes for one video.
    EXPECT_EQ(a.initialized.size(), 1u);
    EXPECT_EQ(a.video.loads.size(), 1u);
    EXPECT_EQ(a.video.OnAdClosed.Count(), 1u);
    EXPECT_EQ(a.video.OnAdRewarded.Count(), 1u);
    EXPECT_EQ(LogOf(second), "");

    // The next line goes to the newer label.
    a.video.OnAdClosed.Emit();
    // The close is queued when emitted; this frame handles it, requests the next video and writes
    // the line to the newer label.
    Frame();
    EXPECT_EQ(LogOf(second), "\n Ads requested.");
    EXPECT_EQ(LogOf(first), "\n awake in\n request in\n Ads requested.");
}

TEST_F(Broker, ALoadedServiceAVideoIsShownAndServiceBIsNotAsked) {
    MakeBroker();
    a.video.loaded = true;
    AdsHandleScript::ShowAdsPriorityA();
    EXPECT_EQ(a.video.shows, 1);
    EXPECT_EQ(b.readyQueries, 0);
    EXPECT_EQ(b.shows, 0);
}

TEST_F(Broker, WithoutAServiceAVideoAReadyServiceBShowsAndEachResultGivesOneCallback) {
    struct Row {
        ShowResult result;
        int finished, skipped, failed;
        const char* line;
    } rows[] = {
        {ShowResult::Finished, 1, 0, 0, "The ad was successfully shown."},
        {ShowResult::Skipped, 0, 1, 0, "The ad was skipped before reaching the end."},
        {ShowResult::Failed, 0, 0, 1, "error: The ad failed to be shown."},
    };
    MakeBroker();
    for (const auto& row : rows) {
        // The broker is kept from row to row, so the counters and the log start afresh each time;
        // else the second row would see the first one's finish as well.
        finished = skipped = failed = 0;
        log.Clear();
        b.ready = true;
        AdsHandleScript::ShowAdsPriorityA();
        ASSERT_TRUE(b.pending);
        EXPECT_EQ(b.placements.back(), "rewardedVideo");
        EXPECT_TRUE(log.Contains("True"));
        EXPECT_TRUE(log.Contains("Show ads with option."));
        b.pending(row.result);
        EXPECT_EQ(Outcomes(), 0);  // delivered on the next frame, on the main thread
        Frame();
        EXPECT_EQ(finished, row.finished);
        EXPECT_EQ(skipped, row.skipped);
        EXPECT_EQ(failed, row.failed);
        EXPECT_TRUE(log.Contains("Call back called."));
        EXPECT_TRUE(log.Contains(row.line));
        // The extra frames give a late or repeated callback time to show up.
        Frame(10);
        EXPECT_EQ(Outcomes(), 1);
    }
    EXPECT_EQ(a.video.shows, 0);
}

TEST_F(Broker, AServiceAVideoWatchedToTheEndFinishesOnceAndTheCloseRequestsTheNext) {
    MakeBroker();
    a.video.loaded = true;
    AdsHandleScript::ShowAdsPriorityA();
    a.video.OnAdOpening.Emit();
    a.video.OnAdStarted.Emit();
    a.video.OnAdRewarded.Emit(10.0, "coins");
    // The close follows the reward of the same video. It must not add a skip to the finish already
    // counted, but it does request the next video: one load at creation plus this one makes two.
    a.video.OnAdClosed.Emit();
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Outcomes(), 1);
    EXPECT_EQ(a.video.loads.size(), 2u);
    EXPECT_EQ(AdsHandleScript::adsStatus, AdsHandleScript::ADS_REWARD);
    EXPECT_TRUE(log.Contains("User rewarded with: 10 coins"));
    EXPECT_TRUE(log.Contains("Ads Rewarded."));
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoClosed event received"));
}

TEST_F(Broker, AServiceAVideoClosedAfterItStartedIsSkippedOnceEvenAfterAnEarlierReward) {
    MakeBroker();
    // The first round ends rewarded, and that status outlives the close. Showing the second video
    // has to clear it, or its unrewarded close would pass for a finish instead of a skip.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        finished = skipped = failed = 0;
        a.video.loaded = true;
        AdsHandleScript::ShowAdsPriorityA();
        a.video.OnAdOpening.Emit();
        a.video.OnAdStarted.Emit();
        if (round == 0) a.video.OnAdRewarded.Emit(1.0, "life");
        a.video.OnAdClosed.Emit();
        Frame();
        if (round == 0) EXPECT_EQ(finished, 1);
        else EXPECT_EQ(skipped, 1);
        EXPECT_EQ(Outcomes(), 1);
    }
    // One load at creation and one after each of the two closes.
    EXPECT_EQ(a.video.loads.size(), 3u);
    EXPECT_EQ(AdsHandleScript::adsStatus, AdsHandleScript::ADS_NO);
}

TEST_F(Broker, AServiceAVideoThatClosesWithoutStartingCountsAsFailed) {
    MakeBroker();
    a.video.loaded = true;
    AdsHandleScript::ShowAdsPriorityA();
    // OnAdOpening alone is not enough for a skip; without OnAdStarted the close counts as a
    // failure.
    a.video.OnAdOpening.Emit();
    a.video.OnAdClosed.Emit();
    Frame();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Outcomes(), 1);
    EXPECT_EQ(a.video.loads.size(), 2u);
    // A close with no video shown reports nothing.
    a.video.OnAdClosed.Emit();
    Frame();
    EXPECT_EQ(Outcomes(), 1);
}

TEST_F(Broker, NoVideoAnywhereCountsAsFailedSoThePlayerIsOfferedAgain) {
    MakeBroker();
    AdsHandleScript::ShowAdsPriorityA();
    EXPECT_TRUE(log.Contains("False"));
    EXPECT_EQ(b.shows, 0);
    Frame();
    EXPECT_EQ(failed, 1);
    Frame(5);
    EXPECT_EQ(Outcomes(), 1);
    // Asking service B alone (the test scene) stays silent, as it always did.
    AdsHandleScript::ShowAdsB();
    Frame(5);
    EXPECT_EQ(Outcomes(), 1);
}

TEST_F(Broker, TwoLoadFailuresOneSecondApartGiveOneRetryTwoSecondsAfterTheSecond) {
    MakeBroker();
    ASSERT_EQ(a.video.loads.size(), 1u);
    a.video.OnAdFailedToLoad.Emit("no fill");
    // One second passes between the failures, so the first one's retry would be due 60 frames into
    // the loop below. The expected 120 shows that the second failure starts the wait again.
    Frame(60);
    a.video.OnAdFailedToLoad.Emit("no fill");
    int frames = 0;
    // The limit of 1000 frames ends the loop if no retry comes, so the test fails instead of
    // hanging.
    while (a.video.loads.size() == 1 && frames < 1000) {
        Frame();
        ++frames;
    }
    // 2 s at 60 frames a second; the failure itself is heard at the start of the first frame.
    EXPECT_NEAR(frames, 120, 1);
    EXPECT_EQ(a.video.loads.size(), 2u);
    // Ten more seconds without a load show that the first failure left no second retry behind.
    Frame(600);
    EXPECT_EQ(a.video.loads.size(), 2u);
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoFailedToLoad event received with message: no fill"));
}

TEST_F(Broker, WithNoCallbacksRegisteredOutcomesAreOnlyLogged) {
    // All three callbacks are null here, so an outcome has nobody to go to, yet the reward must be
    // logged and the close must still request the next video.
    AdsHandleScript::SetCallBack(nullptr, nullptr, nullptr);
    MakeBroker();
    a.video.loaded = true;
    AdsHandleScript::ShowAdsPriorityA();
    a.video.OnAdStarted.Emit();
    a.video.OnAdRewarded.Emit(1.5, "life");
    a.video.OnAdClosed.Emit();
    Frame();
    EXPECT_TRUE(log.Contains("User rewarded with: 1.5 life"));
    EXPECT_EQ(a.video.loads.size(), 2u);
}

TEST_F(Broker, EventsFromAServiceThreadAreHandledOnTheMainThreadAtTheNextFrame) {
    MakeBroker();
    const auto mainThread = std::this_thread::get_id();
    // A default id equals that of no running thread, so the comparison at the end also fails if
    // the callback never ran.
    std::thread::id heardOn;
    AdsHandleScript::SetCallBack([&] { heardOn = std::this_thread::get_id(); ++finished; }, nullptr, nullptr);
    a.video.loaded = true;
    AdsHandleScript::ShowAdsPriorityA();
    std::thread service([this] {
        a.video.OnAdOpening.Emit();
        a.video.OnAdStarted.Emit();
        a.video.OnAdRewarded.Emit(1.0, "life");
        a.video.OnAdClosed.Emit();
    });
    // After the join all four events have been emitted and finished can be read without a race. It
    // must still be 0, since no frame has run.
    service.join();
    EXPECT_EQ(finished, 0);
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(heardOn, mainThread);
    EXPECT_EQ(a.video.loads.size(), 2u);
}

TEST_F(Broker, PriorityBAndReadinessAskBFirst) {
    MakeBroker();
    EXPECT_FALSE(AdsHandleScript::IsAdsReady());
    AdsHandleScript::ShowAdsPriorityB();
    EXPECT_TRUE(log.Contains("Not ready"));
    a.video.loaded = true;
    b.ready = true;
    EXPECT_TRUE(AdsHandleScript::IsAdsReady());
    // Both services now have a video, so the single show on B is down to the order of asking and
    // not to A being empty.
    AdsHandleScript::ShowAdsPriorityB();
    EXPECT_EQ(b.shows, 1);
    EXPECT_EQ(a.video.shows, 0);
}

}  // namespace
