#pragma once
// Listens to Box2D while it steps and only writes down the contacts that begin: behaviours
// may add, move and destroy bodies in their callbacks, which Box2D forbids while it is locked,
// so the calls are made after the step from this list.
#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/Vec.h"

namespace platform {

// What a fixture's user data points at: the collider it was built from.
struct FixtureTag {
    std::uint64_t serial = 0;   // the object's serial
    std::size_t collider = 0;   // index into the object's colliders
};

struct RawContact {
    const FixtureTag* a = nullptr;
    const FixtureTag* b = nullptr;
    bool trigger = false;
    Vec2 relativeVelocity;
};

class ContactCollector : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // A ball rolling over the seam between two colliders that continue each other's surface
    // meets no corner there.
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    std::vector<RawContact> Take();

private:
    std::vector<RawContact> begun_;
};

}  // namespace platform
