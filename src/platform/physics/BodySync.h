#pragma once
// Keeps one Box2D body in step with one scene object: created on first sight, re-shaped when
// the object's world scale or colliders change, teleported when game code moved the object,
// and, for bodies that Box2D moves, the result written back to the object after the step.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/physics/ContactCollector.h"

class b2Body;
class b2World;

namespace platform {

class PhysicsWorld;

struct BodyRecord {
    std::uint64_t serial = 0;      // the object's serial: records stand in creation order
    GameObject* object = nullptr;  // identity only; `ref` says whether it still lives
    ObjectRef ref;
    b2Body* body = nullptr;
    Rigidbody2D* rb = nullptr;     // identity of the body component the b2Body was made for
    std::uint64_t transformVersion = 0;  // the object's transform as the body last matched it
    std::uint64_t scaleVersion = 0;      // the object's transform when its scale was last compared
    std::uint64_t colliderVersion = 0;
    Vec2 scale{1, 1};
    std::vector<std::unique_ptr<FixtureTag>> tags;  // one per collider, owned for the fixtures
};

// Brings the body up to date before a step (creating it when needed).
void SyncBody(b2World& world, PhysicsWorld& owner, GameObject& object, BodyRecord& rec);
// Writes a moving body's position and rotation back to its object after a step.
void PullBody(BodyRecord& rec);
// Destroys the body; `alive` is the object when the caller knows it still exists although
// references to it may already read as gone (it is being removed).
void DestroyBody(b2World& world, BodyRecord& rec, GameObject* alive = nullptr);
// Clears the body component's pointers into the world, leaving the b2Body to the world.
void DetachRigidbody(BodyRecord& rec, GameObject* alive = nullptr);

}  // namespace platform
