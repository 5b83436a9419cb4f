// A collider follows its object's world transform: a child plank turns and mirrors with its
// tile, and is re-shaped when the scale or the colliders change. Checked with point tests on
// the real fixtures, so the shape itself must have turned, not just a number beside it.
#include <gtest/gtest.h>

#include "platform/support/PhysicsKit.h"
#include "platform/Log.h"

using platform::Collider2D;
using platform::GameObject;
using platform::ShapeKind;
using platform::Vec2;

namespace {

// A tile at `at` with a "Board" child carrying a plank along its right half and a triangle
// filling its lower-right corner: both asymmetric, so a turn or a mirror shows.
struct Tile {
    GameObject* tile;
    GameObject* board;
};

Tile MakeTile(PhysicsKit& kit, Vec2 at) {
    GameObject& tile = kit.scene.CreateObject("Tile");
    tile.SetLocalPosition({at.x, at.y, 0});
    GameObject& board = kit.scene.CreateObject("Board", &tile);
    Collider2D plank;
    plank.kind = ShapeKind::Box;
    plank.size = {0.5f, 0.1f};
    plank.offset = {0.25f, 0};
    board.colliders.push_back(plank);
    Collider2D triangle;
    triangle.kind = ShapeKind::Polygon;
    triangle.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
    board.colliders.push_back(triangle);
    return {&tile, &board};
}

}  // namespace

TEST(PhysicsFollow, ChildPlankTurnsAndMirrorsWithItsTile) {
    struct Case {
        const char* what;
        float rotation;
        platform::Vec3 scale;
        Vec2 solid[2];  // points (relative to the tile) the turned shapes must cover
        Vec2 empty[2];  // and points they must have left
    };
    const Case cases[] = {
        {"as built", 0, {1, 1, 1}, {{0.4f, 0}, {0.4f, -0.3f}}, {{-0.4f, 0}, {-0.4f, 0.3f}}},
        {"quarter turn counter-clockwise", 90, {1, 1, 1}, {{0, 0.4f}, {0.3f, 0.4f}}, {{0, -0.4f}, {-0.4f, -0.3f}}},
        {"half turn", 180, {1, 1, 1}, {{-0.4f, 0}, {-0.4f, 0.3f}}, {{0.4f, 0}, {0.4f, -0.3f}}},
        {"mirrored", 0, {-1, 1, 1}, {{-0.4f, 0}, {-0.4f, -0.3f}}, {{0.4f, 0}, {0.4f, -0.3f}}},
        {"mirrored and turned", 90, {-1, 1, 1}, {{0, -0.4f}, {0.3f, -0.4f}}, {{0, 0.4f}, {-0.3f, 0.4f}}},
        {"doubled", 0, {2, 2, 1}, {{0.9f, 0}, {0.8f, -0.7f}}, {{-0.2f, 0}, {-0.8f, 0.7f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsKit kit;
        Tile t = MakeTile(kit, {1, 1});
        kit.Step();
        // Changed after the body exists, as a tap turns a tile.
        t.tile->SetLocalRotation(c.rotation);
        t.tile->SetLocalScale(c.scale);
        kit.Step();
        for (Vec2 p : c.solid) EXPECT_TRUE(kit.SolidAt(p + Vec2{1, 1})) << p.x << "," << p.y;
        for (Vec2 p : c.empty) EXPECT_FALSE(kit.SolidAt(p + Vec2{1, 1})) << p.x << "," << p.y;
    }
}

TEST(PhysicsFollow, MovedTileCarriesItsPlankAndABallLandsOnIt) {
    PhysicsKit kit;
    Tile t = MakeTile(kit, {0, 0});
    t.board->colliders.pop_back();  // the plank alone
    kit.Step();
    t.tile->SetLocalPosition({-2, 3, 0});
    GameObject& ball = kit.Ball("Ball", {-2 + 0.25f, 3.6f}, 0.1f);
    kit.Step(90);
    EXPECT_NEAR(ball.WorldPosition().y, 3.05f + 0.1f, 0.03f) << "rests on the plank at its new place";
}

TEST(PhysicsFollow, ChangedCollidersAreRebuilt) {
    PhysicsKit kit;
    Tile t = MakeTile(kit, {0, 0});
    kit.Step();
    ASSERT_FALSE(kit.SolidAt({-0.4f, 0}));
    t.board->colliders[0].size = {1, 0.1f};
    t.board->colliders[0].offset = {0, 0};
    t.board->CollidersChanged();
    kit.Step();
    EXPECT_TRUE(kit.SolidAt({-0.4f, 0}));
}

TEST(PhysicsFollow, UnusableCollidersAreLeftOutAndLogged) {
    struct Case {
        const char* what;
        Collider2D collider;
    };
    auto polygon = [](std::vector<Vec2> pts) {
        Collider2D c;
        c.kind = ShapeKind::Polygon;
        c.points = std::move(pts);
        return c;
    };
    Collider2D flatBox;
    flatBox.size = {1, 0};
    Collider2D shortChain;
    shortChain.kind = ShapeKind::Chain;
    shortChain.points = {{0, 0}, {0.001f, 0}};
    Collider2D nineSides = polygon({});
    for (int i = 0; i < 9; ++i)
        nineSides.points.push_back({std::cos(i * 0.698f), std::sin(i * 0.698f)});
    const Case cases[] = {
        {"two points", polygon({{0, 0}, {1, 0}})},
        {"all on a line", polygon({{0, 0}, {1, 0}, {2, 0}})},
        {"nine points", nineSides},
        {"flat box", flatBox},
        {"chain shorter than the slop", shortChain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsKit kit;
        platform::LogCapture log;
        GameObject& o = kit.scene.CreateObject("Odd");
        o.colliders.push_back(c.collider);
        kit.Step();
        EXPECT_FALSE(kit.SolidAt({0.5f, 0.1f}));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("Odd collider 0"), std::string::npos) << log.Lines()[0];
    }
}
