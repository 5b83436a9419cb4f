// Chains are solid from both sides whichever way their points run; loops face outwards
// whichever way they wind, also when mirrored.
#include <gtest/gtest.h>

#include "platform/support/PhysicsKit.h"

using platform::GameObject;
using platform::Vec2;

// Sends a ball against chain colliders and judges from where it ends whether the chain held. Open
// chains are met from both sides with their points in either order; a closed loop is met from
// outside in both windings, each plain and mirrored. Every combination gets a fresh PhysicsKit, so
// nothing carries over.
TEST(PhysicsChains, OpenChainStopsABallFromAboveAndFromBelow) {
    struct Case {
        const char* what;
        bool leftToRight;
        bool fromBelow;
    };
    const Case cases[] = {{"left to right, from above", true, false},
                          {"right to left, from above", false, false},
                          {"left to right, from below", true, true},
                          {"right to left, from below", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsKit kit;
        std::vector<Vec2> pts{{-1, 0}, {0, 0.1f}, {1, 0}};
        if (!c.leftToRight) std::reverse(pts.begin(), pts.end());
        kit.Chain("Board", pts);
        GameObject& ball = kit.Ball("Ball", {0.3f, c.fromBelow ? -0.5f : 0.5f}, 0.1f);
        // Unhindered, the ball would be at about 0.9 after a third of a second, so ending under
        // the chain means it was turned back. The ball from above would likewise have dropped
        // below zero.
        if (c.fromBelow) ball.body->SetVelocity({0, 6});
        kit.Step(20);
        if (c.fromBelow)
            EXPECT_LT(ball.WorldPosition().y, -0.05f) << "bounced back down";
        else
            EXPECT_GT(ball.WorldPosition().y, 0.1f) << "rests on it";
    }
}

TEST(PhysicsChains, LoopIsSolidFromOutsideWhicheverWayItWinds) {
    for (float mirror : {1.0f, -1.0f}) {
        for (bool clockwise : {false, true}) {
            SCOPED_TRACE(std::string(clockwise ? "clockwise" : "counter-clockwise") +
                         (mirror < 0 ? ", mirrored" : ""));
            PhysicsKit kit;
            // The top edge lies at y = 0, so a ball of radius 0.1 rests at 0.1.
            std::vector<Vec2> square{{-1, -0.5f}, {1, -0.5f}, {1, 0}, {-1, 0}};
            if (clockwise) std::reverse(square.begin(), square.end());
            GameObject& box = kit.Chain("Box", square, true);
            // A scale of -1 in x reverses the winding. The square is symmetric about x = 0, so its
            // edges stay in place and the same height is expected.
            box.SetLocalScale({mirror, 1, 1});
            GameObject& ball = kit.Ball("Ball", {0.2f, 0.6f}, 0.1f);
            kit.Step(60);
            EXPECT_NEAR(ball.WorldPosition().y, 0.1f, 0.02f) << "rests on the top edge";
        }
    }
}
