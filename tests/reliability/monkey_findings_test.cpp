// Situations the monkey found, played again on purpose through the real game.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "game/flow/GameControlScript.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Scene.h"
#include "reliability/support/GameInvariants.h"
#include "reliability/support/GameUnderTest.h"
#include "reliability/support/ThreadedAds.h"

namespace reliability {
namespace {

using SCS = StatusControlScript;

// The last made live object of that name: the one drawn on top.
platform::GameObject* Newest(platform::Scene& scene, const std::string& name) {
    platform::GameObject* found = nullptr;
    for (platform::GameObject* o : scene.Objects())
        if (o->Name() == name && !o->IsDestroyed()) found = o;
    return found;
}

class MonkeyFindings : public ::testing::Test {
protected:
    void Start(int lives) {
        RunSetup setup;
        setup.lives = lives;
        setup.ads.loadDelaySeconds = 0.2f;
        setup.ads.videoSeconds = 0.5f;
        game = std::make_unique<GameUnderTest>(setup);
    }
    platform::Scene& Scene() { return game->Engine().GetScene(); }
    // Runs frames, checking the game after each, until `done` or `limit` frames.
    bool PlayUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game->Frame();
            const std::string problem = referee.AfterFrame(*game);
            EXPECT_TRUE(problem.empty()) << "frame " << game->FrameCount() << ": " << problem;
            if (!problem.empty()) return false;
        }
        return done();
    }
    bool PlayUntilStatus(SCS::GSE status, int limit) {
        return PlayUntil([=] { return SCS::sGameStatus == status; }, limit);
    }
    void Play(int frames) { PlayUntil([] { return false; }, frames); }
    // A press and a release on an object through the input path, in the next frame.
    void Tap(platform::GameObject* target) {
        ASSERT_NE(target, nullptr);
        const platform::Vec2 at = target->LocalToWorld(target->pointer ? target->pointer->offset : platform::Vec2{0, 0});
        game->Runner().PressWorld(at, platform::PointerInput::Press);
        game->Runner().PressWorld(at, platform::PointerInput::Release);
    }
    int LivePieces() {
        int live = 0;
        for (const auto& piece : Scene().Find("GameController")->GetBehaviour<GameControlScript>()->allPieces)
            if (piece) ++live;
        return live;
    }
    // The retry control's own handler, as a tap that reaches it under a board does.
    void Retry() { Scene().Find("TryAgainButton")->pointer->onClick(); }
    // The same, and the Give up of the question it asks before the roll.
    void GiveUp() {
        Retry();
        if (platform::GameObject* question = Scene().FindPath("RetryQuestion(Clone)/GiveUpButton"))
            question->pointer->onClick();
    }
    // Two offer boards at no lives: a try lost with one life, then a retry on the offer.
    void OpenTwoOfferBoards() {
        Start(1);
        ASSERT_TRUE(PlayUntilStatus(SCS::MADE_PUZZLE, 600));
        GiveUp();
        ASSERT_TRUE(PlayUntil([&] { return Newest(Scene(), "AdsBoard(Clone)") != nullptr; }, 10));
        Play(30);
        Retry();
        Play(30);
        ASSERT_EQ(SCS::GetRemainLife(), -1);
        ASSERT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
    }

    std::unique_ptr<GameUnderTest> game;
    Referee referee;
};

// The retry control in the frame right after a level was built, before the donut's first
// step: the donut must fall with the rest, or the next level waits for it for ever.
TEST_F(MonkeyFindings, RetryInTheFrameAfterTheBuildLetsTheDonutFallToo) {
    Start(6);
    ASSERT_TRUE(PlayUntilStatus(SCS::MADE_PUZZLE, 600));
    Tap(Scene().Find("TryAgainButton"));
    Play(1);
    Tap(Scene().FindPath("RetryQuestion(Clone)/GiveUpButton"));
    ASSERT_TRUE(PlayUntilStatus(SCS::ON_MAKING_PUZZLE, 1200));
    Tap(Scene().Find("TryAgainButton"));
    ASSERT_TRUE(PlayUntilStatus(SCS::GO_TO_NEXT, 2));
    EXPECT_TRUE(PlayUntilStatus(SCS::MADE_PUZZLE, 1200)) << "the level is not built again";
    EXPECT_EQ(SCS::GetRemainLife(), 4);
}

// Refusing on one offer board and watching the video on the other brings the lives back and
// rebuilds the level; the refill-time board left over then goes quietly.
TEST_F(MonkeyFindings, ARefusalLeftOverFromASecondOfferBoardDoesNotEndTheRebuiltLevel) {
    ASSERT_NO_FATAL_FAILURE(OpenTwoOfferBoards());
    // The failed level's pieces are gone by the time the reward comes, so the level is
    // rebuilt in that very frame, before the refill-time board's step; and the reward comes
    // before the refill clock brings a life back.
    ASSERT_TRUE(PlayUntil([&] { return LivePieces() == 0; }, 1200));
    platform::GameObject* first = Newest(Scene(), "AdsBoard(Clone)");
    Tap(first->Find("NoButton"));
    ASSERT_TRUE(PlayUntil([&] { return Scene().Find("RemainTimeBoard(Clone)") != nullptr; }, 10));
    Tap(Newest(Scene(), "AdsBoard(Clone)")->Find("YesButton"));
    ASSERT_TRUE(PlayUntilStatus(SCS::MADE_PUZZLE, 1200));
    EXPECT_EQ(Scene().Find("RemainTimeBoard(Clone)"), nullptr);
    Play(120);
    EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
}

// A video's outcome that comes once the game has stopped waiting for lives (a video from a
// board left over from an earlier offer) gives its lives and leaves the level in play.
TEST_F(MonkeyFindings, AVideoOutcomeAfterTheWaitLeavesTheLevelInPlay) {
    Start(3);
    ASSERT_TRUE(PlayUntilStatus(SCS::MADE_PUZZLE, 600));
    auto* controller = Scene().Find("GameController")->GetBehaviour<GameControlScript>();
    controller->SkipedAdsCallback();
    controller->FailedAdsCallback();
    EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
    EXPECT_EQ(SCS::GetRemainLife(), 3);
    controller->FinishAdsCallback();
    EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
    EXPECT_EQ(SCS::GetRemainLife(), SCS::MAX_LIFE);
    Play(120);
    EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
}

// Leaving the game for the level editor while the banner still loads, the ad services
// answering from their own thread: the banner that went with the game's scene must hear
// nothing more. Its load landing on freed memory left the ad thread asleep on a lock no one
// held, and the game hung when it stopped that thread at the end.
TEST_F(MonkeyFindings, LeavingForTheEditorWhileTheBannerLoadsLetsTheAdThreadStop) {
    std::unique_ptr<ThreadedAds> threaded;
    RunSetup setup;
    setup.startLevel = 5;  // four levels done: the game's scene loads a banner
    setup.beforeScene = [&](platform::Engine&) {
        threaded = std::make_unique<ThreadedAds>(1);
        threaded->Install();
    };
    setup.beforeShutdown = [&] { threaded.reset(); };
    game = std::make_unique<GameUnderTest>(setup);
    auto playUntilFound = [&](const std::string& path) {
        for (int i = 0; i < 120 && !Scene().FindPath(path); ++i) game->Frame();
        return Scene().FindPath(path);
    };
    for (int round = 0; round < 4; ++round) {
        ASSERT_NE(playUntilFound("MenuButton"), nullptr) << "round " << round << ": the game's scene";
        game->Engine().GetInput().QueueKey("Escape");
        game->Frame();
        Tap(Scene().FindPath("MenuButton/MenuPanel/EditorButton"));
        ASSERT_NE(playUntilFound("LevelEditor/BackButton"), nullptr) << "round " << round << ": the editor";
        // The banner's load answers within 30 ms: it comes while the editor is open.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        for (int i = 0; i <= 31; ++i) game->Frame();  // past the hold-off on taps after a scene change
        Tap(Scene().FindPath("LevelEditor/BackButton"));
    }
    game.reset();  // stops the ad thread, which must not be stuck
}

}  // namespace
}  // namespace reliability
