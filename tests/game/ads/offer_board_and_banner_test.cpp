// The offer board from the game's template, and the banner's once-per-start decision.
#include <gtest/gtest.h>

#include "game/support/FakeAdServices.h"
#include "game/ads/AdsHandleScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ads/AdsRuntime.h"
#include "support/TestGame.h"

namespace {

using S = StatusControlScript;
using platform::MaskInteraction;

// Checks the two pieces of ad interface built from the game's own templates: the board that offers
// a video for a refill, and the banner. Tests instantiate a template, run a frame so its scripts
// start, then call the pointer handlers directly and look at the scene and at what the fake
// services recorded. Objects that are destroyed are looked for after another frame. TearDown
// detaches the fakes and resets the broker's statics, which outlive each test.
class AdsScene : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testing_support::TestGame>(testing_support::TestGameBuilder().BareEngine());
        engine = &game->Engine();
        platform::ads::AdIds ids;
        ids.appIdA = "app";
        ids.bannerUnitIdA = "banner-unit";
        platform::ads::InstallAdServices(&a, &b, ids);
    }
    void TearDown() override {
        platform::ads::InstallAdServices(nullptr, nullptr, {});
        AdsHandleScript::ResetStatics();
    }
    platform::Scene& scene() { return engine->GetScene(); }
    bool Exists(const std::string& name) { return scene().Find(name) != nullptr; }

    std::unique_ptr<testing_support::TestGame> game;
    platform::Engine* engine = nullptr;
    adstest::FakeServiceA a;
    adstest::FakeServiceB b;
    platform::LogCapture log;
};

TEST_F(AdsScene, TheOfferCaptionFollowsTheDeviceLanguage) {
    struct Row {
        const char* language;
        const char* caption;
    } rows[] = {{"ja", "動画を見て\nドーナツを満タンに！"}, {"en", "Check a movie ads\nto fill donuts up."},
                {"fr", "Check a movie ads\nto fill donuts up."}};
    // French has no caption of its own and gets the English one. Each board is destroyed, and a
    // frame run, before the next language is tried.
    for (const auto& row : rows) {
        engine->SetLanguage(row.language);
        auto& board = scene().Instantiate("AdsBoard");
        engine->Frame();
        EXPECT_EQ(board.Find("Canvas/Text")->text->text, row.caption) << row.language;
        EXPECT_TRUE(board.Find("Canvas")->canvas->cameraSet);
        scene().Destroy(&board);
        engine->Frame();
    }
}

TEST_F(AdsScene, YesShowsAVideoAndRemovesTheWholeBoard) {
    // The Yes button goes through the broker, so one is put in the scene by hand; the video it
    // shows is the one marked as loaded below.
    engine->GetScene().CreateObject("Broker").AddBehaviour<AdsHandleScript>();
    a.video.loaded = true;
    auto& board = scene().Instantiate("AdsBoard");
    engine->Frame();
    auto* yes = board.Find("YesButton");
    ASSERT_TRUE(yes->Find("button_shade"));
    EXPECT_EQ(yes->Find("button_shade")->sprite->mask, MaskInteraction::VisibleInsideMask);
    yes->pointer->onClick();
    EXPECT_EQ(yes->Find("button_shade")->sprite->mask, MaskInteraction::None);
    EXPECT_EQ(a.video.shows, 1);
    engine->Frame();
    EXPECT_FALSE(Exists("AdsBoard(Clone)"));
    // Accepting the video must not also open the refill time board, which belongs to the No
    // button.
    EXPECT_FALSE(Exists("RemainTimeBoard(Clone)"));
}

TEST_F(AdsScene, NoSwapsTheBoardForTheRefillTimeBoardAndLeavingHidesTheShade) {
    auto& board = scene().Instantiate("AdsBoard");
    engine->Frame();
    auto* no = board.Find("NoButton");
    auto& shade = *no->Find("button_shade")->sprite;
    // The mask is put in its pressed state by hand, so that onLeave has something to undo; the
    // shade would otherwise already look right.
    shade.mask = MaskInteraction::None;
    no->pointer->onLeave();
    EXPECT_EQ(shade.mask, MaskInteraction::VisibleInsideMask);
    no->pointer->onClick();
    EXPECT_EQ(shade.mask, MaskInteraction::None);
    // The refill time board is there as soon as the click returns, while the old board is checked
    // after the next frame.
    EXPECT_TRUE(Exists("RemainTimeBoard(Clone)"));
    engine->Frame();
    EXPECT_FALSE(Exists("AdsBoard(Clone)"));
    EXPECT_EQ(a.video.shows + b.shows, 0);
}

TEST_F(AdsScene, TheBannerLoadsOnlyFromFourCompletedLevelsOn) {
    struct Row {
        int completed;
        int loads;
    } rows[] = {{-1, 0}, {3, 0}, {4, 1}, {28, 1}};
    // The rows stand on both sides of the limit: 3 completed levels load nothing and 4 load once.
    // The fake is shared by the rows, so its records are cleared each time.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.completed);
        a.initialized.clear();
        a.bannerUnits.clear();
        a.bannerLoads = 0;
        // No row uses -10, so a count left in the static by the previous row cannot decide this
        // one; the number has to come from the settings.
        S::sCompleteSceneNumber = -10;
        engine->Settings().SetInt("CompleteScene", row.completed);
        log.Clear();
        auto& banner = scene().Instantiate("Banner");
        engine->Frame();
        EXPECT_EQ(a.initialized, std::vector<std::string>{"app"});
        // The banner is created with its unit in every row, even where nothing is loaded; the
        // level count decides just the load.
        EXPECT_EQ(a.bannerUnits, std::vector<std::string>{"banner-unit"});
        EXPECT_TRUE(a.bannerAtBottom);
        EXPECT_EQ(a.bannerLoads, row.loads);
        EXPECT_TRUE(log.Contains("banner requested"));
        // The next line dereferences the pointer, so a missing banner must end the test here.
        ASSERT_NE(a.lastBanner, nullptr);
        a.lastBanner->OnAdFailedToLoad.Emit("no fill");
        engine->Frame();
        EXPECT_TRUE(log.Contains("HandleFailedToReceiveAd event received with message: no fill"));
        scene().Destroy(&banner);
        engine->Frame();
    }
}

}  // namespace
