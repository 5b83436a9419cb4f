// Two worlds built the same way end the same way, to the last bit, frame for frame.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/support/PhysicsKit.h"

using platform::GameObject;

namespace {

// A small board: three tilted planks and five balls dropped on them, bouncing into each other.
std::vector<GameObject*> Build(PhysicsKit& kit) {
    kit.Plank("Board0", {-2, 1}, {0.2f, 0.2f});
    kit.Plank("Board1", {2, -0.5f}, {-0.2f, -1.2f});
    kit.Plank("Board2", {-2, -2.5f}, {2, -2.2f});
    std::vector<GameObject*> balls;
    // Ball 0 starts at (-1.5, 2) and ball 4 at (-0.26, 3.08). Neighbours are about 0.41 apart,
    // more than the 0.26 of a diameter, so none overlap at the start.
    for (int i = 0; i < 5; ++i) {
        GameObject& b = kit.Ball("Ball" + std::to_string(i), {-1.5f + 0.31f * i, 2 + 0.27f * i}, 0.13f);
        b.colliders[0].restitution = 0.182f;
        b.body->linearDamping = 0.133f;
        balls.push_back(&b);
    }
    return balls;
}

// Comparing bits is stricter than ==, which takes 0 and -0 as equal.
std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

TEST(PhysicsDeterminism, IdenticalWorldsStayIdentical) {
    // Both worlds live side by side and are stepped in turn, so state shared between them could
    // show as a difference.
    PhysicsKit first, second;
    auto a = Build(first);
    auto b = Build(second);
    bool anyMoved = false;
    for (int frame = 0; frame < 300; ++frame) {
        auto ca = first.Step();
        auto cb = second.Step();
        // Fatal on a mismatch, because the loop below indexes both lists by the length of the
        // first.
        ASSERT_EQ(ca.size(), cb.size()) << "frame " << frame;
        for (std::size_t i = 0; i < ca.size(); ++i) {
            EXPECT_EQ(ca[i].a->Name(), cb[i].a->Name());
            EXPECT_EQ(ca[i].b->Name(), cb[i].b->Name());
            EXPECT_EQ(Bits(ca[i].relativeVelocity.x), Bits(cb[i].relativeVelocity.x));
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Stops at the first frame that differs; later ones would only repeat the news.
            ASSERT_EQ(Bits(a[i]->WorldPosition().x), Bits(b[i]->WorldPosition().x)) << "frame " << frame;
            ASSERT_EQ(Bits(a[i]->WorldPosition().y), Bits(b[i]->WorldPosition().y)) << "frame " << frame;
            ASSERT_EQ(Bits(a[i]->LocalRotation()), Bits(b[i]->LocalRotation())) << "frame " << frame;
        }
        // Rotations that stayed zero throughout would match without proving anything, so the first
        // ball must have turned at least once.
        anyMoved = anyMoved || a[0]->LocalRotation() != 0;
    }
    EXPECT_TRUE(anyMoved) << "the balls rolled, so rotation was compared too";
}
