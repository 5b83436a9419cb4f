// How a level's pieces leave in the real game, and what follows by itself: after a win they
// stand for half a second, slide off to the left at 0.2 units a frame and the next level is
// built and scrambled; after a loss they fall away, each in its own moment within half a
// second, and the same level comes back. After the last level the final screen follows
// instead, and nothing more is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Level 5, played scrambled as a player meets it.
constexpr int kBeforeTheLastLevel = 27;

struct Tracked {
    platform::ObjectRef piece;
    std::string name;
    platform::Vec3 start;
    int firstMove = -1;  // frames after the end of the try
    int gone = -1;
};

std::vector<Tracked> TrackAll(PlayGame& game, bool withDonut) {
    std::vector<Tracked> tracked;
    for (platform::GameObject* piece : game.LivePieces()) {
        if (!withDonut && TemplateOf(*piece) == "Donuts_0_1") continue;
        tracked.push_back({piece, piece->Name(), piece->WorldPosition()});
    }
    return tracked;
}

// True when the board's layout is not the solved one.
bool Scrambled(PlayGame& game) {
    BlockMovingScript& board = game.Board();
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c)
            if (board.allocateDatas[l][c]->line != l || board.allocateDatas[l][c]->column != c) return true;
    return false;
}

TEST(PieceExits, AWinStandsHalfASecondSlidesOffLeftAndTheNextLevelIsBuiltAndScrambledByItself) {
    PlayGame game({.completeScene = kBeforeLevel5, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    ASSERT_TRUE(Scrambled(game));
    // The donut hangs just below the board over the basket, so whatever the scramble made of
    // the board the roll is a win.
    platform::GameObject* basket = game.Piece("Basket_0_2_5");
    ASSERT_NE(basket, nullptr);
    game.HangDonutAt(basket->WorldPosition() + platform::Vec3{0, 0.4f, 0});
    std::vector<Tracked> pieces = TrackAll(game, false);
    game.Tap(game.Piece("RollButton_0_5")->WorldPosition().xy());
    ASSERT_GE(game.StepUntil([&] { return game.CountStatus("BASKET_IN") == 1; }, 120), 0);
    EXPECT_EQ(game.Instances("FireWork"), 1);
    EXPECT_EQ(game.StoredInt("CompleteScene"), kBeforeLevel5 + 1);

    int cleared = -1;
    for (int frame = 1; frame <= 200 && cleared < 0; ++frame) {
        game.Step();
        if (PlayGame::Status() != GSE::GO_TO_NEXT) cleared = frame;
        for (Tracked& t : pieces) {
            if (t.gone >= 0) continue;
            if (!t.piece) {
                t.gone = frame;
                continue;
            }
            const platform::Vec3 at = t.piece->WorldPosition();
            ASSERT_NEAR(at.y, t.start.y, 1e-4f) << t.name << " slides straight to the left";
            if (t.firstMove < 0 && std::abs(at.x - t.start.x) > 1e-4f) t.firstMove = frame;
            const int moves = t.firstMove < 0 ? 0 : frame - t.firstMove + 1;
            ASSERT_NEAR(at.x, t.start.x - 0.2f * static_cast<float>(moves), 1e-3f) << t.name << " at frame " << frame;
        }
    }

    const float step = 0.2f;
    for (const Tracked& t : pieces) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(t.firstMove == 30 || t.firstMove == 31) << "half a second still, then away: " << t.firstMove << ", gone " << t.gone;
        // Gone in the frame after the one that took it past x = -15.
        const int slides = static_cast<int>(std::floor((t.start.x + 15.0f) / step)) + 1;
        EXPECT_NEAR(t.gone - t.firstMove, slides, 1) << "from x = " << t.start.x;
    }
    // The tile in the middle of the board, at x = 0, takes 76 frames to pass x = -15.
    ASSERT_FALSE(pieces.empty());
    const Tracked* middle = &pieces.front();
    int lastGone = 0;
    for (const Tracked& t : pieces) {
        if (std::abs(t.start.x) < std::abs(middle->start.x)) middle = &t;
        lastGone = std::max(lastGone, t.gone);
    }
    ASSERT_NEAR(middle->start.x, 0.0f, 1e-4f);
    EXPECT_NEAR(middle->gone - middle->firstMove, 76, 1);
    // The level goes on as soon as the last piece is gone.
    EXPECT_EQ(cleared, lastGone + 1);
    EXPECT_EQ(game.CountStatus("ALL_CLEARED"), 1);

    ASSERT_TRUE(game.WaitForPuzzle(300)) << "built and scrambled without a tap";
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, kBeforeLevel5 + 2);
    EXPECT_TRUE(Scrambled(game));
    EXPECT_EQ(game.Donut().body->GetType(), platform::BodyType::Kinematic) << "the new donut hangs";
    EXPECT_EQ(game.StoredInt("RemainLife"), 6);
    EXPECT_EQ(game.Instances("FireWork"), 0) << "the firework has burnt out";
}

TEST(PieceExits, ALossLetsEveryPieceFallInItsOwnMomentAndTheSameLevelComesBack) {
    PlayGame game({.completeScene = kBeforeLevel5, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    std::vector<Tracked> pieces = TrackAll(game, true);
    game.Tap(game.scene().Find("TryAgainButton")->WorldPosition().xy());
    ASSERT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    ASSERT_EQ(PlayGame::Status(), GSE::GO_TO_NEXT);
    EXPECT_EQ(game.Instances("NGSound"), 1);

    for (int frame = 0; frame <= 400 && PlayGame::Status() == GSE::GO_TO_NEXT; ++frame) {
        for (Tracked& t : pieces) {
            if (t.gone >= 0) continue;
            if (!t.piece) {
                t.gone = frame;
                continue;
            }
            if (t.firstMove < 0 && t.piece->WorldPosition().y < t.start.y - 1e-3f) t.firstMove = frame;
        }
        game.Step();
    }

    std::set<int> moments;
    for (const Tracked& t : pieces) {
        SCOPED_TRACE(t.name);
        EXPECT_GE(t.firstMove, 0) << "it fell";
        EXPECT_LE(t.firstMove, 32) << "within half a second";
        EXPECT_GE(t.gone, 0) << "it left the playfield";
        moments.insert(t.firstMove);
    }
    EXPECT_GE(moments.size(), 8u) << "the pieces do not fall as one block";
    auto donut = std::find_if(pieces.begin(), pieces.end(), [](const Tracked& t) { return t.name == "Donuts_0_1(Clone)"; });
    ASSERT_NE(donut, pieces.end());
    EXPECT_LE(donut->firstMove, 1) << "the donut has a body of its own and drops at once";
    EXPECT_EQ(game.CountStatus("ALL_CLEARED"), 1);

    ASSERT_TRUE(game.WaitForPuzzle(300));
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, kBeforeLevel5 + 1) << "the same level";
    EXPECT_TRUE(Scrambled(game)) << "scrambled again";
    EXPECT_EQ(game.StoredInt("RemainLife"), 5);
    EXPECT_EQ(game.StoredInt("CompleteScene"), kBeforeLevel5);
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    EXPECT_EQ(game.Instances("NGSound"), 0) << "the failure sound is over";
}

TEST(PieceExits, TheLastWinLeavesLikeAnyOtherAndEndsOnTheFinalScreenWithNothingBuiltAfter) {
    PlayGame game({.completeScene = kBeforeTheLastLevel, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    ASSERT_EQ(StatusControlScript::sCurrentSceneNumber, 28);
    platform::GameObject* basket = game.Piece("Basket_0_2_5");
    ASSERT_NE(basket, nullptr);
    game.HangDonutAt(basket->WorldPosition() + platform::Vec3{0, 0.4f, 0});
    game.Tap(game.Piece("RollButton_0_5")->WorldPosition().xy());
    ASSERT_GE(game.StepUntil([&] { return game.CountStatus("BASKET_IN") == 1; }, 120), 0);
    EXPECT_EQ(game.StoredInt("CompleteScene"), 28);

    const int frames = game.StepUntilStatus(GSE::GAME_END, 300);
    ASSERT_GE(frames, 0);
    EXPECT_GT(frames, 100) << "the pieces slide off first";
    EXPECT_TRUE(game.LivePieces().empty());
    EXPECT_EQ(game.log().Count("All complete"), 1);
    EXPECT_EQ(game.Instances("FinishObject"), 1);

    game.Step(600);
    EXPECT_EQ(PlayGame::Status(), GSE::GAME_END) << "the final screen stays";
    EXPECT_EQ(game.Instances("FinishObject"), 1);
    EXPECT_EQ(game.CountStatus("ALL_CLEARED"), 0);
    EXPECT_EQ(game.CountStatus("SCENE_META_DATA_MADE"), 1) << "no level after the last";
    EXPECT_EQ(game.Instances("Donuts_0_1"), 0);
}

}  // namespace
}  // namespace play
