// Turning and mirroring tiles in the real game: the slope's colliders take their new place
// at the tap, while the drawing swings a quarter turn, or narrows to its edge and widens
// mirrored, over a few frames; and a tile's badge never sits on its slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/board/BadgeCorner.h"
#include "game/board/BlockScript.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

constexpr int kBeforeLevel27 = 25;  // every tile bolted, many of them turning or mirroring

platform::GameObject* BoardOf(platform::GameObject& tile) { return tile.Find("Board"); }

std::vector<platform::GameObject*> TilesNamed(PlayGame& game, const std::string& part) {
    std::vector<platform::GameObject*> found;
    for (platform::GameObject* piece : game.LivePieces())
        if (piece->Name().find(part) != std::string::npos && piece->Find("badge") != nullptr) found.push_back(piece);
    return found;
}

// Badges are 0.28 of a cell across; their middle stays that far from any plank.
void ExpectBadgesClear(PlayGame& game) {
    for (platform::GameObject* tile : TilesNamed(game, "_0_2_1")) {
        const platform::Vec3 at = tile->Find("badge")->LocalPosition();
        EXPECT_GE(SlopeClearance(*tile, {at.x, at.y}), 0.14f) << tile->Name() << " at " << at.x << "," << at.y;
    }
}

TEST(TurnAndMirror, TheSlopeTurnsAtOnceAndTheDrawingSwingsAfter) {
    PlayGame game({.completeScene = kBeforeLevel27, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    ExpectBadgesClear(game);

    auto turning = TilesNamed(game, "Rotate");
    ASSERT_FALSE(turning.empty());
    platform::GameObject& tile = *turning.front();
    platform::GameObject* board = BoardOf(tile);
    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE("tap " + std::to_string(tap));
        const float before = board->LocalRotation();
        game.Tap(tile.WorldPosition().xy());
        EXPECT_FLOAT_EQ(std::fmod(before - board->LocalRotation() + 360.0f, 360.0f), 90.0f)
            << "the collider turned in one step";
        float last = board->sprite->drawTurn;
        EXPECT_GT(last, 45.0f) << "the drawing still shows most of the old angle";
        for (int f = 0; f < BlockScript::TURN_FRAMES; ++f) {
            game.Step();
            EXPECT_LE(board->sprite->drawTurn, last);
            last = board->sprite->drawTurn;
        }
        EXPECT_EQ(board->sprite->drawTurn, 0.0f);
        ExpectBadgesClear(game);
    }
    EXPECT_EQ(PlayGame::Status(), GSE::MADE_PUZZLE);
}

TEST(TurnAndMirror, AMirrorNarrowsToItsEdgeAndWidensMirrored) {
    PlayGame game({.completeScene = kBeforeLevel27, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    auto mirroring = TilesNamed(game, "Flip");
    ASSERT_FALSE(mirroring.empty());
    platform::GameObject& tile = *mirroring.front();
    platform::GameObject* board = BoardOf(tile);
    const float before = board->LocalScale().x;

    game.Tap(tile.WorldPosition().xy());
    EXPECT_EQ(board->LocalScale().x, -before) << "the collider mirrored in one step";
    float narrowest = 1, first = board->sprite->drawWidth;
    for (int f = 0; f < BlockScript::FLIP_FRAMES; ++f) {
        game.Step();
        narrowest = std::min(narrowest, std::fabs(board->sprite->drawWidth));
    }
    EXPECT_LT(first, -0.5f) << "drawn as it was just before the tap";
    EXPECT_LT(narrowest, 0.3f) << "seen edge-on halfway";
    EXPECT_EQ(board->sprite->drawWidth, 1.0f);
    ExpectBadgesClear(game);
}

}  // namespace
}  // namespace play
