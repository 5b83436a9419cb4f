// The controller's reactions: level start, failure, completion, the wait for the pieces to
// leave, the ad outcomes and the end of the game.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/ads/AdsHandleScript.h"
#include "game/support/GameSceneKit.h"

namespace {

using S = StatusControlScript;
using flowtest::GameSceneKit;

// Starts the game and runs the scramble to the end.
void PlayableLevel(GameSceneKit& kit) {
    // A failed ASSERT leaves only this helper, not the test that called it, and it compiles only
    // in a function returning void.
    ASSERT_TRUE(kit.RunUntilStatus(S::MADE_PUZZLE));
}

TEST(GameController, AFirstStartBuildsLevelOneScramblesItAndShowsTheTutorial) {
    GameSceneKit kit;
    PlayableLevel(kit);
    EXPECT_EQ(S::sCurrentSceneNumber, 0);
    EXPECT_EQ(kit.gcs().allPieces.size(), 30u);
    EXPECT_EQ(kit.CountInstances("TrainingObject"), 1);
    // The one scramble tap moved the empty cell from (2,0) to (2,1).
    EXPECT_EQ(kit.bms().mSpaceLine, 2);
    EXPECT_EQ(kit.bms().mSpaceColumn, 1);
    // The scramble's own tap is not counted as a touch by the player.
    EXPECT_EQ(S::getTouchCount(), 0);
}

TEST(GameController, NoLifeLeftAtLevelStartShowsTheOfferAndARewardBuildsTheLevel) {
    GameSceneKit kit({.storedRemainLife = 0});
    kit.Frame();
    EXPECT_EQ(S::sGameStatus, S::DONUTS_ZERO);
    EXPECT_TRUE(kit.gcs().allPieces.empty());
    EXPECT_EQ(kit.CountInstances("AdsBoard"), 1);
    EXPECT_EQ(kit.CountInstances("SpaceBlock_0_2_4"), 0);

    // Stands for a video watched to its end. The reward fills the lives to 6 and enters the same
    // wait for pieces that follows a won or lost level.
    AdsHandleScript::OnAdsFinished();
    EXPECT_EQ(S::GetRemainLife(), 6);
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    // The status has already moved on to GO_TO_NEXT within the call, so only the log still shows
    // that ADS_REWARDED was passed.
    auto lines = kit.StatusLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ADS_REWARDED"), lines.end());

    kit.Frame();  // nothing registered: the wait ends at once
    EXPECT_EQ(kit.gcs().allPieces.size(), 30u);
    EXPECT_EQ(S::sGameStatus, S::ON_MAKING_PUZZLE);
}

TEST(GameController, SkippedOrFailedVideosShowAnotherOfferAndAddNoLife) {
    // Both outcomes must behave alike: the offer count goes from one to two, and the status stays
    // at DONUTS_ZERO so that no level is built without a life.
    for (auto outcome : {&AdsHandleScript::OnAdsSkipped, &AdsHandleScript::OnAdsFailed}) {
        GameSceneKit kit({.storedRemainLife = 0});
        kit.Frame();
        ASSERT_EQ(kit.CountInstances("AdsBoard"), 1);
        outcome();
        EXPECT_EQ(S::sGameStatus, S::DONUTS_ZERO);
        EXPECT_EQ(kit.CountInstances("AdsBoard"), 2);
        EXPECT_EQ(S::GetRemainLife(), 0);
    }
}

TEST(GameController, AFailureDropsEveryPieceAndTakesALife) {
    GameSceneKit kit({.storedRemainLife = 2});
    PlayableLevel(kit);
    auto& pieces = kit.gcs().allPieces;
    platform::GameObject* donut = kit.scene().Find("Donuts_0_1(Clone)");
    ASSERT_NE(donut, nullptr);

    kit.log().Clear();
    S::SetGameStatus(S::GAME_START);
    // The controller reacts inside this call, so the sound, the lost life and the next status can
    // be checked before any frame runs.
    S::SetGameStatus(S::DONUTS_SLEEP);
    EXPECT_TRUE(kit.log().Contains("Fail"));
    EXPECT_EQ(kit.CountInstances("NGSound"), 1);
    EXPECT_EQ(S::GetRemainLife(), 1);
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    // The donut's own body turns dynamic at once; everything else falls after its own delay.
    ASSERT_TRUE(donut->body);
    EXPECT_EQ(donut->body->GetType(), platform::BodyType::Dynamic);

    std::map<platform::GameObject*, std::uint64_t> fellAt;
    const std::uint64_t start = kit.engine().FrameCount();
    for (int frame = 0; frame < 40; ++frame) {
        kit.Frame();
        // Notes the first frame in which each piece has a body, which is when it starts to fall.
        // The null check is needed because the registry keeps its slot when a piece is destroyed.
        for (auto& piece : pieces)
            if (piece && piece.get() != donut && piece->body && !fellAt.count(piece.get()))
                fellAt[piece.get()] = kit.engine().FrameCount() - start;
    }
    // Everything but the donut, which was left out above because it fell at once.
    EXPECT_EQ(fellAt.size(), pieces.size() - 1);
    std::set<std::uint64_t> frames;
    for (auto [piece, frame] : fellAt) {
        EXPECT_LE(frame, 31u) << piece->Name();  // 0.5 s is 30 frames, plus the frame it runs in
        frames.insert(frame);
    }
    EXPECT_GT(frames.size(), 3u) << "delays should be spread, not one value";

    // With a life left the same level comes back once every piece has fallen away.
    ASSERT_TRUE(kit.RunUntilStatus(S::MADE_PUZZLE, 3000));
    EXPECT_EQ(S::sCurrentSceneNumber, 0);
    // One tutorial from the first build and one from the rebuilt level.
    EXPECT_EQ(kit.CountInstances("TrainingObject"), 2);
}

TEST(GameController, LosingTheLastLifeShowsTheOfferWhilePiecesStillFall) {
    GameSceneKit kit({.storedRemainLife = 1});
    PlayableLevel(kit);
    S::SetGameStatus(S::GAME_START);
    S::SetGameStatus(S::DONUTS_FALL);
    // With no life left the status goes to DONUTS_ZERO instead of GO_TO_NEXT, and it does so at
    // once, without waiting for the pieces to leave.
    EXPECT_EQ(S::sGameStatus, S::DONUTS_ZERO);
    EXPECT_EQ(kit.CountInstances("AdsBoard"), 1);
    EXPECT_GT(kit.gcs().CountLivePieces(), 0);
    EXPECT_EQ(S::GetRemainLife(), 0);
}

TEST(GameController, AWinErasesThePiecesRecordsProgressAndBuildsTheNextLevel) {
    GameSceneKit kit;
    PlayableLevel(kit);
    auto& pieces = kit.gcs().allPieces;
    // Copies of the positions, since the pieces themselves are about to move.
    std::vector<platform::Vec3> before;
    for (auto& p : pieces) before.push_back(p->WorldPosition());

    kit.log().Clear();
    S::SetGameStatus(S::GAME_START);
    S::SetGameStatus(S::BASKET_IN);
    EXPECT_TRUE(kit.log().Contains("Complete."));
    // The default of 99 tells a stored 0, the index of the level just won, from a key that was
    // never written.
    EXPECT_EQ(kit.store().GetInt("CompleteScene", 99), 0);
    EXPECT_EQ(kit.CountInstances("FireWork"), 1);
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    EXPECT_EQ(S::GetRemainLife(), 6);

    // Every piece waits the same half second, then slides off.
    for (int i = 0; i < 29; ++i) kit.Frame();
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->WorldPosition(), before[i]) << i;
    for (int i = 0; i < 3; ++i) kit.Frame();
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_LT(pieces[i]->WorldPosition().x, before[i].x) << i;

    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    // Stops as the next level's scramble begins, which is enough to see that the level number has
    // gone up.
    ASSERT_TRUE(kit.RunUntilStatus(S::ON_MAKING_PUZZLE, 3000));
    EXPECT_EQ(S::sCurrentSceneNumber, 1);
}

TEST(GameController, TheWaitEndsOnlyWhenEveryRegisteredPieceIsGone) {
    GameSceneKit kit;
    PlayableLevel(kit);
    auto& pieces = kit.gcs().allPieces;
    // Starts at 1 to keep a single piece alive. Setting GO_TO_NEXT directly then skips the win's
    // own erasing, so that piece stays until the test destroys it.
    for (std::size_t i = 1; i < pieces.size(); ++i) kit.scene().Destroy(pieces[i].get());
    S::SetGameStatus(S::GO_TO_NEXT);
    for (int i = 0; i < 5; ++i) kit.Frame();
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    EXPECT_EQ(kit.gcs().CountLivePieces(), 1);

    kit.scene().Destroy(pieces[0].get());
    kit.Frame();  // removed at the end of this frame
    // Cleared after the piece has gone, so the ALL_CLEARED line has to come from the very next
    // frame.
    kit.log().Clear();
    kit.Frame();
    EXPECT_TRUE(kit.log().Contains("status:ALL_CLEARED"));
    EXPECT_EQ(kit.gcs().allPieces.size(), 30u);  // a fresh registry for the rebuilt level
}

TEST(GameController, WinningTheLastButOneLevelBuildsTheLastAndWinningThatEndsTheGame) {
    // The stored number is the last level completed, so play starts at index 27; index 28 is the
    // last level.
    GameSceneKit kit({.storedCompleteScene = 26, .testMode = true});
    PlayableLevel(kit);
    EXPECT_EQ(S::sCurrentSceneNumber, 27);
    S::SetGameStatus(S::GAME_START);
    S::SetGameStatus(S::BASKET_IN);
    ASSERT_TRUE(kit.RunUntilStatus(S::MADE_PUZZLE, 3000));
    EXPECT_EQ(S::sCurrentSceneNumber, 28);

    S::SetGameStatus(S::GAME_START);
    S::SetGameStatus(S::BASKET_IN);
    // Cleared after the win, so "All complete" must come from the end of the wait and not from the
    // win itself.
    kit.log().Clear();
    ASSERT_TRUE(kit.RunUntilStatus(S::GAME_END, 3000));
    EXPECT_TRUE(kit.log().Contains("All complete"));
    EXPECT_EQ(kit.CountInstances("FinishObject"), 1);
    EXPECT_EQ(kit.CountInstances("SpaceBlock_0_2_4"), 0);
}

TEST(GameController, AStartWithEveryLevelClearedShowsTheFinalScreenAndBuildsNothing) {
    GameSceneKit kit({.storedCompleteScene = 28});
    kit.Frame();
    EXPECT_EQ(S::sGameStatus, S::GAME_END);
    EXPECT_EQ(kit.CountInstances("FinishObject"), 1);
    EXPECT_TRUE(kit.gcs().allPieces.empty());
    // The end has to last: later frames must not start the wait or a build again.
    for (int i = 0; i < 3; ++i) kit.Frame();
    EXPECT_EQ(S::sGameStatus, S::GAME_END);
}

TEST(GameController, AMissingBoardTemplateIsLoggedAndTheGameGoesOn) {
    // TrainingObject is missed while level one is set up and NGSound when the level is lost, so
    // both the start and the failure have to get past a missing template.
    GameSceneKit kit({.storedRemainLife = 2, .leaveOut = {"NGSound", "TrainingObject"}});
    PlayableLevel(kit);
    S::SetGameStatus(S::GAME_START);
    kit.log().Clear();
    S::SetGameStatus(S::DONUTS_LOOP);
    EXPECT_EQ(S::sGameStatus, S::GO_TO_NEXT);
    // The life is still taken, from 2 to 1, so a missing sound does not cut the failure short.
    EXPECT_EQ(S::GetRemainLife(), 1);
    bool logged = std::any_of(kit.log().Lines().begin(), kit.log().Lines().end(),
                              [](const std::string& l) { return l.find("NGSound") != std::string::npos; });
    EXPECT_TRUE(logged);
}

TEST(GameController, AdCallbacksFallSilentOnceTheControllerIsGone) {
    GameSceneKit kit({.storedRemainLife = 0});
    kit.Frame();
    kit.scene().Destroy(&kit.controllerObject());
    // Destroy takes effect at the end of a frame, so the controller is still there until this one
    // has run.
    kit.Frame();
    ASSERT_EQ(kit.scene().Find("GameController"), nullptr);
    kit.log().Clear();
    AdsHandleScript::OnAdsFinished();  // the broker outlives the scene
    EXPECT_FALSE(kit.log().Contains("status:ADS_REWARDED"));
    // No GO_TO_NEXT follows: a callback that still reached the destroyed controller would use
    // freed memory or move the status on.
    EXPECT_EQ(S::sGameStatus, S::DONUTS_ZERO);
}

}  // namespace
