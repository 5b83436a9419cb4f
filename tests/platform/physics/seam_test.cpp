// A donut rolling over the border between two tiles whose planks meet end to end: whether it
// hops at the seam (Box2D's "ghost collision") with plain planks and with chains.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsKit.h"

using platform::GameObject;
using platform::Vec2;

namespace {

// Sizes of a 5-column board: cells of 0.8, a donut of 0.13 cells, planks of 0.0709 cells.
constexpr float kCell = 0.8f;
constexpr float kRadius = 0.13f * kCell;
constexpr float kThickness = 0.0709f * kCell;

enum class Surface { Planks, Chains };

struct SeamRun {
    float highestRise = 0;  // above the height the donut rolled at before the seam
    float endX = 0;
};

// Two tiles side by side, each with a surface across its cell, tilted by `slope` (rise over
// run), meeting at x = 0. The donut starts on the left one, rolling right at `speed`.
SeamRun RollAcrossSeam(Surface surface, float slope, float speed) {
    PhysicsKit kit;
    for (int side = 0; side < 2; ++side) {
        Vec2 from{(side - 1) * kCell, (side - 1) * kCell * slope};
        Vec2 to{side * kCell, side * kCell * slope};
        if (surface == Surface::Planks) {
            GameObject& p = kit.Plank(side ? "RightBoard" : "LeftBoard", from, to, kThickness);
            p.colliders[0].friction = 0.4f;
        } else {
            GameObject& c = kit.Chain(side ? "RightBoard" : "LeftBoard", {from, to});
            c.colliders[0].friction = 0.4f;
        }
    }
    float lift = surface == Surface::Planks ? kThickness / 2 : 0;
    // Box2D keeps a skin of one polygon radius around planks and chains and lets shapes sink
    // into it by one slop: the donut rolls that far above the surface.
    float restingGap = kRadius + lift + b2_polygonRadius - b2_linearSlop;
    float normalLift = restingGap * std::sqrt(1 + slope * slope);
    float startX = -0.6f * kCell;
    GameObject& donut = kit.Ball("Donuts", {startX, startX * slope + normalLift}, kRadius);
    donut.body->linearDamping = 0.133f;
    donut.body->angularDamping = 0.297f;
    float dir = 1 / std::sqrt(1 + slope * slope);
    donut.body->SetVelocity({speed * dir, speed * slope * dir});
    donut.body->SetAngularVelocity(-speed / kRadius * 57.2958f);  // already rolling

    SeamRun run;
    for (int i = 0; i < 300 && donut.WorldPosition().x < 0.6f * kCell; ++i) {
        kit.Step();
        float x = donut.WorldPosition().x;
        float offset = donut.WorldPosition().y - (x * slope + normalLift);
        run.highestRise = std::max(run.highestRise, offset);
    }
    run.endX = donut.WorldPosition().x;
    return run;
}

}  // namespace

// Chains continue into each other through their ghost vertices: the donut rolls on as if
// the surface were one piece.
TEST(PhysicsSeam, DonutRollsOverTheSeamBetweenTwoChainsWithoutAHop) {
    struct Case {
        const char* what;
        float slope;
        float speed;
    };
    const Case cases[] = {{"flat, slow", 0, 0.5f}, {"flat, fast", 0, 3}, {"downhill", -0.227f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeamRun run = RollAcrossSeam(Surface::Chains, c.slope, c.speed);
        EXPECT_GT(run.endX, 0.5f * kCell) << "rolled over the seam";
        EXPECT_LT(run.highestRise, 0.0005f) << "hopped at the seam";
    }
}

// Why tile surfaces that meet a neighbour's must be chains: two plain planks end to end throw
// a slow donut up by several percent of its radius at the seam, as the downhill case shows
// most. Should this ever stop failing to hop, planks would do as well.
TEST(PhysicsSeam, PlainPlanksEndToEndMakeTheDonutHop) {
    struct Case {
        const char* what;
        float slope;
        float speed;
    };
    const Case cases[] = {{"flat, slow", 0, 0.5f}, {"downhill", -0.227f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeamRun run = RollAcrossSeam(Surface::Planks, c.slope, c.speed);
        EXPECT_GT(run.endX, 0.5f * kCell) << "rolled over the seam";
        EXPECT_GT(run.highestRise, 0.002f) << "hop at the seam";
    }
}
