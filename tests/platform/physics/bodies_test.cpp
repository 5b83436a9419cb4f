// Bodies follow their objects' components: kinds switch at run time, inactive objects drop
// out of the world, game-code moves teleport, removed objects lose their bodies, and a ball
// that comes to rest is put to sleep by Box2D.
#include <gtest/gtest.h>

#include "platform/support/PhysicsKit.h"

using platform::BodyType;
using platform::GameObject;

// Steps a physics world through PhysicsKit and checks that bodies follow what game code does to
// their objects: type switches, added components, activation, moves and removal. A test changes an
// object, steps the world so that the change is taken up, then reads position, velocity, sleep or
// body count back. A step is 1/60 s, so Step(60) is one second, and most expected heights come
// from free fall at 9.81.
TEST(PhysicsBodies, KinematicHangsAndFallsOnceSwitchedToDynamic) {
    PhysicsKit kit;
    GameObject& donut = kit.Ball("Donuts", {0, 1}, 0.13f, BodyType::Kinematic);
    kit.Step(60);
    EXPECT_FLOAT_EQ(donut.WorldPosition().y, 1.0f);
    EXPECT_EQ(donut.body->GetVelocity().y, 0.0f);

    donut.body->SetType(BodyType::Dynamic);
    kit.Step(30);
    // Half a second of free fall covers about 9.81 * 0.25 / 2 = 1.23, from 1 to about -0.23, and
    // ends near -4.9 m/s.
    EXPECT_LT(donut.WorldPosition().y, 0.0f);
    EXPECT_LT(donut.body->GetVelocity().y, -4.0f);

    // Back to kinematic with its speed taken away, as a capture does: it stays put.
    donut.body->SetType(BodyType::Kinematic);
    // A kinematic body ignores gravity but still moves by its velocity, so without this it would
    // go on sinking at the speed it fell with.
    donut.body->SetVelocity({0, 0});
    float y = donut.WorldPosition().y;
    kit.Step(30);
    EXPECT_FLOAT_EQ(donut.WorldPosition().y, y);
}

TEST(PhysicsBodies, BodyAddedAtRunTimeReplacesTheStaticColliderBody) {
    PhysicsKit kit;
    // The plank has a collider and no body component, yet it takes one body in the world, which
    // holds it still.
    GameObject& piece = kit.Plank("Piece", {-0.5f, 2}, {0.5f, 2});
    kit.Step(10);
    EXPECT_FLOAT_EQ(piece.WorldPosition().y, 2.0f);
    EXPECT_EQ(kit.BodyCount(), 1);

    piece.AddBody(BodyType::Dynamic);
    kit.Step(30);
    EXPECT_LT(piece.WorldPosition().y, 1.0f);
    EXPECT_EQ(kit.BodyCount(), 1) << "the old static body must go";
    ASSERT_NE(piece.body->body, nullptr);
}

TEST(PhysicsBodies, ComponentsGivenToAnObjectTheWorldHadPassedOverJoinIt) {
    PhysicsKit kit;
    GameObject& wall = kit.scene.CreateObject("Wall");
    GameObject& piece = kit.scene.CreateObject("Piece");
    piece.SetLocalPosition({3, 2, 0});
    kit.Step();
    // With neither a collider nor a body component there is nothing to make a body from, so the
    // step leaves both objects out.
    ASSERT_EQ(kit.BodyCount(), 0);

    wall.colliders.push_back(platform::Collider2D{});
    // Pushing into the collider list announces nothing by itself; this call is what tells of the
    // change.
    wall.CollidersChanged();
    piece.AddBody(BodyType::Dynamic);
    kit.Step(30);
    EXPECT_EQ(kit.BodyCount(), 2);
    EXPECT_TRUE(kit.SolidAt({0, 0}));
    EXPECT_LT(piece.WorldPosition().y, 1.5f) << "the body added later falls";
}

TEST(PhysicsBodies, VelocitySetBeforeTheFirstStepIsKept) {
    PhysicsKit kit;
    GameObject& ball = kit.Ball("Ball", {0, 0});
    // Without gravity the path is plain: 3 m/s for one second ends at x = 3.
    ball.body->gravityScale = 0;
    ball.body->SetVelocity({3, 0});
    EXPECT_EQ(ball.body->GetVelocity().x, 3.0f);
    kit.Step(60);
    EXPECT_NEAR(ball.WorldPosition().x, 3.0f, 0.05f);
}

TEST(PhysicsBodies, InactiveObjectOrAncestorTakesItsBodyOutOfTheWorld) {
    for (bool parentInactive : {false, true}) {
        SCOPED_TRACE(parentInactive ? "inactive parent" : "inactive plank");
        PhysicsKit kit;
        GameObject& tile = kit.scene.CreateObject("Tile");
        // The plank hangs under the tile, so switching off the tile alone shows that inactivity
        // reaches down to children.
        GameObject& plank = kit.Plank("Board", {-1, 0}, {1, 0}, 0.07f, &tile);
        GameObject& ball = kit.Ball("Ball", {0, 0.5f});
        (parentInactive ? tile : plank).SetActive(false);
        kit.Step(60);
        EXPECT_LT(ball.WorldPosition().y, -1.0f) << "fell through";

        (parentInactive ? tile : plank).SetActive(true);
        // The ball has been falling for a second, so its speed has to be cleared along with its
        // place, or it would strike the plank at nearly 10 m/s.
        ball.SetWorldPosition({0, 0.5f, 0});
        ball.body->SetVelocity({0, 0});
        kit.Step(60);
        // Half the plank's thickness of 0.07 plus the ball's radius of 0.13.
        EXPECT_NEAR(ball.WorldPosition().y, 0.035f + 0.13f, 0.02f) << "rests on it again";
    }
}

TEST(PhysicsBodies, MovingAnObjectTeleportsItsBodyAndKeepsItsSpeed) {
    PhysicsKit kit;
    GameObject& donut = kit.Ball("Donuts", {0, 0});
    donut.body->gravityScale = 0;
    donut.body->SetVelocity({1, 0});
    kit.Step(30);
    ASSERT_NEAR(donut.WorldPosition().x, 0.5f, 0.02f);

    donut.SetWorldPosition({-3, 2, 0});  // a warp
    kit.Step();
    // The warp is taken up before the step moves anything, so the ball then travels one step at 1
    // m/s from the new place. Had it been dragged there, its velocity would have changed.
    EXPECT_NEAR(donut.WorldPosition().x, -3 + 1.0f / 60, 1e-4f);
    EXPECT_NEAR(donut.WorldPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(donut.body->GetVelocity().x, 1.0f, 1e-4f);
}

TEST(PhysicsBodies, SlidingAPlankAwayWakesTheBallSleepingOnIt) {
    PhysicsKit kit;
    GameObject& plank = kit.Plank("Board", {-0.5f, 0}, {0.5f, 0});
    GameObject& ball = kit.Ball("Ball", {0, 0.3f});
    kit.Step(240);
    ASSERT_TRUE(ball.body->IsSleeping());

    // A sleeping ball is not simulated, so unless this move wakes it, it would hang in the air
    // where the plank had been.
    plank.SetLocalPosition({3, 0, 0});
    kit.Step(30);
    EXPECT_FALSE(ball.body->IsSleeping());
    EXPECT_LT(ball.WorldPosition().y, -0.2f);
}

TEST(PhysicsBodies, BallRestingOnAPlankGoesToSleep) {
    PhysicsKit kit;
    kit.Plank("Board", {-1, 0}, {1, 0});
    GameObject& ball = kit.Ball("Ball", {0.1f, 0.6f});
    EXPECT_FALSE(ball.body->IsSleeping()) << "no body yet: not asleep";
    kit.Step();
    EXPECT_FALSE(ball.body->IsSleeping());
    int frames = 1;
    // The cap of 600 frames, ten seconds, turns a ball that never sleeps into a failure instead of
    // an endless loop.
    while (!ball.body->IsSleeping() && frames < 600) {
        kit.Step();
        ++frames;
    }
    EXPECT_TRUE(ball.body->IsSleeping());
    EXPECT_GT(frames, 30);  // Box2D wants half a second of stillness
    EXPECT_NEAR(ball.WorldPosition().y, 0.035f + 0.13f, 0.02f);
}

TEST(PhysicsBodies, RemovedObjectsLoseTheirBodies) {
    PhysicsKit kit;
    GameObject& forgotten = kit.Ball("Forgotten", {0, 0});
    GameObject& swept = kit.Ball("Swept", {2, 0});
    GameObject& stripped = kit.Plank("Stripped", {4, 0}, {5, 0});
    kit.Step();
    ASSERT_EQ(kit.BodyCount(), 3);

    kit.world.Forget(forgotten);
    // Forget works at once; the removals further down are counted only after another step.
    EXPECT_EQ(kit.BodyCount(), 2);
    EXPECT_EQ(forgotten.body->body, nullptr);
    EXPECT_EQ(forgotten.body->GetVelocity().y, 0.0f) << "answers from its stored values";

    // Removed from the scene without a word to physics, and one that lost its last collider.
    kit.scene.Destroy(&forgotten);
    kit.scene.Destroy(&swept);
    // Destroy alone leaves the removal pending; this carries it out before the world is stepped.
    kit.scene.FlushDestroyed();
    stripped.colliders.clear();
    stripped.CollidersChanged();
    kit.Step();
    EXPECT_EQ(kit.BodyCount(), 0);
}

// Box2D gives such bodies no mass, and a massless body would hang in the air.
TEST(PhysicsBodies, DynamicBodyWithNothingThatWeighsStillFalls) {
    struct Case {
        const char* what;
        bool collider;
        bool kinematicFirst;
    };
    const Case cases[] = {{"no collider", false, false},
                          {"no collider, kinematic first", false, true},
                          {"zero-density collider, kinematic first", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsKit kit;
        GameObject& piece = kit.scene.CreateObject("Piece");
        piece.SetLocalPosition({0, 1, 0});
        if (c.collider) {
            platform::Collider2D weightless;
            weightless.density = 0;
            piece.colliders.push_back(weightless);
        }
        piece.AddBody(c.kinematicFirst ? BodyType::Kinematic : BodyType::Dynamic);
        // This step creates the body in its first type, so the switch below acts on a live body
        // and not just on a stored setting.
        kit.Step();
        piece.body->SetType(BodyType::Dynamic);
        kit.Step(60);
        // One second of fall from 1 ends near -3.9. The tolerance also covers the case that is
        // dynamic from the start and so falls one step longer.
        EXPECT_NEAR(piece.WorldPosition().y, 1.0f - 9.81f / 2, 0.3f);
    }
}
