// A donut rolling over the border between two tiles whose planks meet end to end must not hop
// at the seam (Box2D's "ghost collision"), with plain planks or with chains.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/support/PhysicsKit.h"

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

// Chains continue into each other through their ghost vertices, and two plain planks end to
// end roll as one surface too: the next plank's corner, which lies on the surface the donut
// rolls on, does not throw it up.
TEST(PhysicsSeam, DonutRollsOverTheSeamBetweenTwoTilesWithoutAHop) {
    struct Case {
        const char* what;
        Surface surface;
        float slope;
        float speed;
    };
    const Case cases[] = {
        {"chains, flat, slow", Surface::Chains, 0, 0.5f},   {"chains, flat, fast", Surface::Chains, 0, 3},
        {"chains, downhill", Surface::Chains, -0.227f, 1.5f}, {"planks, flat, slow", Surface::Planks, 0, 0.5f},
        {"planks, flat, fast", Surface::Planks, 0, 3},        {"planks, downhill", Surface::Planks, -0.227f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeamRun run = RollAcrossSeam(c.surface, c.slope, c.speed);
        EXPECT_GT(run.endX, 0.5f * kCell) << "rolled over the seam";
        EXPECT_LT(run.highestRise, 0.0005f) << "hopped at the seam";
    }
}

// A corner that no neighbour continues is still a corner: a donut dropped just beside a
// plank's end is thrown off it instead of sinking in, and one rolling over a peak where two
// planks meet at an angle stays on top.
TEST(PhysicsSeam, CornersThatEndASurfaceStillCollide) {
    {
        PhysicsKit kit;
        kit.Plank("Board", {-kCell, 0}, {0, 0}, kThickness);
        GameObject& donut = kit.Ball("Donuts", {0.6f * kRadius, 0.5f}, kRadius);
        float lowest = 1;
        for (int i = 0; i < 60; ++i) {
            kit.Step();
            if (donut.WorldPosition().x < 0.02f) lowest = std::min(lowest, donut.WorldPosition().y);
        }
        EXPECT_GT(donut.body->GetVelocity().x, 0.2f) << "thrown off the end";
        EXPECT_GT(lowest, kRadius * 0.5f) << "never sank into the plank";
    }
    {
        PhysicsKit kit;
        kit.Plank("LeftBoard", {-kCell, -0.2f * kCell}, {0, 0}, kThickness);
        kit.Plank("RightBoard", {0, 0}, {kCell, -0.2f * kCell}, kThickness);
        GameObject& donut = kit.Ball("Donuts", {0, kRadius + kThickness / 2 + 0.005f}, kRadius);
        kit.Step(5);
        EXPECT_GT(donut.WorldPosition().y, kRadius) << "stays on the peak";
    }
}
