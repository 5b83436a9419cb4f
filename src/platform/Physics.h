#pragma once
// The Box2D world behind the scene. Each step: bodies are created for new objects with
// colliders or a Rigidbody2D, transforms that game code moved are pushed to their bodies
// (a collider follows its object's world transform, scale and mirroring included), the world
// steps, dynamic bodies' results are pulled back, and the contacts that began are returned
// for the scene to dispatch after the step, never inside Box2D's callback.
#include <memory>
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Physics2D.h"

class b2World;

namespace platform {

class Scene;

struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
};

struct BegunContact {
    ObjectRef a, b;
    const Collider2D* colliderA = nullptr;  // valid until the next step
    const Collider2D* colliderB = nullptr;
    bool trigger = false;
    Vec2 relativeVelocity;  // velocity of b relative to a at the contact
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step; returns the contacts that began during it.
    std::vector<BegunContact> Step(Scene& scene, float dt);
    // Drops the bodies of objects that are being removed.
    void Forget(GameObject& object);
    // Starts a new Box2D world and makes every body in it again from its object as it stands,
    // in an order fixed by where the objects stand. What the old world carried from earlier
    // steps (contact lists, the broad-phase tree, proxy numbers, which body came first) is
    // gone: the world then depends on the objects' present state alone, so two scenes whose
    // objects stand alike step alike however they got there. Velocities carry over.
    void Rebuild(Scene& scene);
    b2World& World();
    // Whether some body is awake: Box2D lets a body that has come to rest fall asleep.
    bool AnyAwake();
    // The box around the bounding boxes of every fixture of every body but `except`'s (in
    // world units, x and y its lower left), as the last step left them; nothing when no other
    // body has one. With Bounds it tells whether anything is left for a body to meet.
    std::optional<Rect> BoundsExcept(const GameObject& except);
    // The box around the fixtures of one object's body; nothing when it has none yet.
    std::optional<Rect> Bounds(const GameObject& object);
    const PhysicsSettings& Settings() const { return settings_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    PhysicsSettings settings_;
};

}  // namespace platform
