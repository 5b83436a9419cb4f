// Contacts that begin during a step come back from it with the right objects, colliders and
// impact speed, once per meeting, and never for pairs that cannot collide.
#include <gtest/gtest.h>

#include "platform/support/PhysicsKit.h"

using platform::BegunContact;
using platform::BodyType;
using platform::Collider2D;
using platform::GameObject;
using platform::ShapeKind;

namespace {

// The contact's own view of which side is which, so assertions can be written for "ball vs x".
struct Sides {
    GameObject* ball;
    GameObject* other;
    const Collider2D* ballCollider;
    const Collider2D* otherCollider;
    platform::Vec2 otherRelativeToBall;  // velocity of the other minus velocity of the ball
};

Sides SidesOf(const BegunContact& c, const GameObject& ball) {
    bool ballIsA = c.a.get() == &ball;
    if (ballIsA) return {c.a.get(), c.b.get(), c.colliderA, c.colliderB, c.relativeVelocity};
    return {c.b.get(), c.a.get(), c.colliderB, c.colliderA, c.relativeVelocity * -1.0f};
}

}  // namespace

TEST(PhysicsContacts, TriggerBeginsOnceWithTheTriggerColliderOfTheOtherObject) {
    PhysicsKit kit;
    GameObject& ball = kit.Ball("Donuts", {0, 1});
    // The hole carries a solid box far away first, so a wrong collider index would show.
    GameObject& hole = kit.scene.CreateObject("BlackHole");
    Collider2D far;
    far.kind = ShapeKind::Box;
    far.offset = {5, 0};
    hole.colliders.push_back(far);
    Collider2D trigger;
    trigger.kind = ShapeKind::Circle;
    trigger.radius = 0.25f;
    trigger.isTrigger = true;
    hole.colliders.push_back(trigger);

    auto begun = kit.Step(90);  // falls through the hole and on below it

    ASSERT_EQ(begun.size(), 1u);
    Sides s = SidesOf(begun[0], ball);
    EXPECT_TRUE(begun[0].trigger);
    EXPECT_EQ(s.ball, &ball);
    EXPECT_EQ(s.other, &hole);
    EXPECT_EQ(s.otherCollider, &hole.colliders[1]);
    EXPECT_EQ(s.ballCollider, &ball.colliders[0]);
    EXPECT_LT(ball.WorldPosition().y, -1.0f) << "a trigger must not stop the ball";
}

TEST(PhysicsContacts, CollisionBeginsWithTheImpactVelocity) {
    PhysicsKit kit;
    GameObject& ball = kit.Ball("Donuts", {0.2f, 1});
    GameObject& plank = kit.Plank("Board", {-1, 0}, {1, 0});

    platform::Vec2 lastVelocity;
    std::vector<BegunContact> begun;
    for (int i = 0; i < 120 && begun.empty(); ++i) {
        lastVelocity = ball.body->GetVelocity();
        begun = kit.Step();
    }

    ASSERT_EQ(begun.size(), 1u);
    Sides s = SidesOf(begun[0], ball);
    EXPECT_FALSE(begun[0].trigger);
    EXPECT_EQ(s.other, &plank);
    EXPECT_EQ(s.otherCollider, &plank.colliders[0]);
    // The ball was falling at about 4 m/s; the plank, seen from the ball, comes up at that speed.
    EXPECT_LT(lastVelocity.y, -3.5f);
    EXPECT_NEAR(s.otherRelativeToBall.y, -lastVelocity.y, 0.35f);
    EXPECT_NEAR(s.otherRelativeToBall.x, 0, 1e-3f);

    // Resting on the plank afterwards begins nothing new.
    EXPECT_TRUE(kit.Step(60).empty());
}

TEST(PhysicsContacts, BodiesThatCannotMoveEachOtherReportNothing) {
    PhysicsKit kit;
    // A kinematic ball overlapping a static plank and a static trigger: no dynamic body, no contact.
    kit.Ball("Hanging", {0, 0}, 0.3f, BodyType::Kinematic);
    kit.Plank("Board", {-1, 0}, {1, 0});
    GameObject& basket = kit.scene.CreateObject("Basket");
    Collider2D trigger;
    trigger.kind = ShapeKind::Box;
    trigger.isTrigger = true;
    basket.colliders.push_back(trigger);

    EXPECT_TRUE(kit.Step(10).empty());
}

TEST(PhysicsContacts, ColliderTextNamesTheObjectAndTheKind) {
    struct Case {
        ShapeKind kind;
        const char* text;
    };
    const Case cases[] = {{ShapeKind::Circle, "Donuts_0_1(Clone) (CircleCollider2D)"},
                          {ShapeKind::Box, "Donuts_0_1(Clone) (BoxCollider2D)"},
                          {ShapeKind::Polygon, "Donuts_0_1(Clone) (PolygonCollider2D)"},
                          {ShapeKind::Chain, "Donuts_0_1(Clone) (EdgeCollider2D)"}};
    PhysicsKit kit;
    GameObject& donut = kit.scene.CreateObject("Donuts_0_1(Clone)");
    for (const Case& c : cases) {
        Collider2D collider;
        collider.kind = c.kind;
        EXPECT_EQ((platform::TriggerContact{&donut, &collider}.ToString()), c.text);
    }
}
