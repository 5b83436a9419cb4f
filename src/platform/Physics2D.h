#pragma once
// The data of 2D bodies and colliders as templates describe them. The physics service
// (Physics.h) turns them into Box2D bodies and keeps them in step with the transforms.
#include <string>
#include <vector>

#include "platform/Vec.h"

class b2Body;

namespace platform {

class GameObject;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

// A rigid body on an object. Its colliders are those on the same object; colliders on an
// object without a body become a static body that follows that object's world transform.
class Rigidbody2D {
public:
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    bool bullet = false;

    // Velocities are kept here until the body joins the world, then read from and written to
    // the live body. Angular velocity is in degrees per second, counter-clockwise.
    Vec2 velocity{0, 0};
    float angularVelocity = 0;

    // Takes effect on the live body at once (a kinematic ball released to fall).
    void SetType(BodyType t);
    BodyType GetType() const { return type; }
    Vec2 GetVelocity() const;
    void SetVelocity(Vec2 v);
    float GetAngularVelocity() const;
    void SetAngularVelocity(float w);
    // True when the physics engine has put the body to sleep; false before it has a body.
    bool IsSleeping() const;

    // Engine side: the live Box2D body, or null before the first physics step.
    b2Body* body = nullptr;
    PhysicsWorld* world = nullptr;
};

enum class ShapeKind { Circle, Box, Polygon, Chain };

struct Collider2D {
    ShapeKind kind = ShapeKind::Box;
    // Circle
    float radius = 0.5f;
    // Box: centre offset, size and angle (degrees) in the object's local frame
    Vec2 offset{0, 0};
    Vec2 size{1, 1};
    float angle = 0;
    // Polygon (convex, up to 8 points) or chain (open polyline; `loop` closes it), local frame.
    // An open chain is solid from both sides and its ends continue straight on, so two chains
    // that meet end to end roll as one surface; a loop is solid from outside. Surfaces that
    // continue into a neighbouring tile should be chains: plain boxes end to end make a ball hop.
    std::vector<Vec2> points;
    bool loop = false;

    bool isTrigger = false;
    float density = 1.0f;
    float friction = 0.4f;
    float restitution = 0.0f;

    // The collider's kind as the log writes it, "CircleCollider2D", "BoxCollider2D",
    // "PolygonCollider2D" or "EdgeCollider2D" (a chain); with the object's name in front it
    // makes the text form "Name (CircleCollider2D)".
    std::string KindName() const;
};

// What a collision-begin callback receives.
struct Collision2D {
    GameObject* other = nullptr;
    Vec2 relativeVelocity{0, 0};
};

// What a trigger-begin callback receives: the other collider and its object.
struct TriggerContact {
    GameObject* other = nullptr;
    const Collider2D* otherCollider = nullptr;
    // "Name (CircleCollider2D)"
    std::string ToString() const;
};

}  // namespace platform
