#include "platform/Physics.h"

#include <map>

#include <box2d/box2d.h>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/ContactCollector.h"

namespace platform {

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsSettings& s) : world(b2Vec2(s.gravity.x, s.gravity.y)) {
        world.SetContactListener(&contacts);
    }
    b2World world;
    ContactCollector contacts;
    std::map<std::uint64_t, BodyRecord> records;  // by object serial: creation order
};

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : impl_(std::make_unique<Impl>(settings)), settings_(settings) {}

PhysicsWorld::~PhysicsWorld() {
    // Objects that outlive the world must not keep pointers into it.
    for (auto& [serial, rec] : impl_->records) DetachRigidbody(rec);
}

b2World& PhysicsWorld::World() { return impl_->world; }

std::vector<BegunContact> PhysicsWorld::Step(Scene& scene, float dt) {
    auto& records = impl_->records;
    // Objects stand in creation order, and records are kept by serial, which is the same
    // order: one walk along both pairs each object with its record.
    std::vector<std::map<std::uint64_t, BodyRecord>::iterator> unseen;
    auto it = records.begin();
    for (const auto& owned : scene.ObjectList()) {
        GameObject* object = owned.get();
        if (!object->body && object->colliders.empty()) continue;
        while (it != records.end() && it->first < object->Serial()) unseen.push_back(it++);
        if (it != records.end() && it->first == object->Serial() && it->second.object != object) {
            DestroyBody(impl_->world, it->second);
            it = records.erase(it);
        }
        if (it == records.end() || it->first != object->Serial())
            it = records.emplace_hint(it, object->Serial(), BodyRecord{});
        SyncBody(impl_->world, *this, *object, it->second);
        ++it;
    }
    for (; it != records.end(); ++it) unseen.push_back(it);
    // Bodies of objects that left the scene or lost their last collider and their body.
    for (auto gone : unseen) {
        DestroyBody(impl_->world, gone->second);
        records.erase(gone);
    }

    impl_->world.Step(dt, settings_.velocityIterations, settings_.positionIterations);

    for (auto& [serial, rec] : records) PullBody(rec);

    std::vector<BegunContact> begun;
    for (const RawContact& raw : impl_->contacts.Take()) {
        auto ra = records.find(raw.a->serial);
        auto rb = records.find(raw.b->serial);
        if (ra == records.end() || rb == records.end()) continue;
        GameObject* a = ra->second.ref.get();
        GameObject* b = rb->second.ref.get();
        if (!a || !b || raw.a->collider >= a->colliders.size() || raw.b->collider >= b->colliders.size())
            continue;
        BegunContact c;
        c.a = a;
        c.b = b;
        c.colliderA = &a->colliders[raw.a->collider];
        c.colliderB = &b->colliders[raw.b->collider];
        c.trigger = raw.trigger;
        c.relativeVelocity = raw.relativeVelocity;
        begun.push_back(c);
    }
    return begun;
}

void PhysicsWorld::Forget(GameObject& object) {
    auto it = impl_->records.find(object.Serial());
    if (it == impl_->records.end() || it->second.object != &object) return;
    DestroyBody(impl_->world, it->second, &object);
    impl_->records.erase(it);
}

}  // namespace platform
