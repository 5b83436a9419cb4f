#include "platform/Physics.h"

#include <algorithm>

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
    // The record of the object with this serial, or null.
    BodyRecord* Find(std::uint64_t serial) {
        auto it = std::lower_bound(records.begin(), records.end(), serial,
                                   [](const BodyRecord& r, std::uint64_t s) { return r.serial < s; });
        return it != records.end() && it->serial == serial ? &*it : nullptr;
    }
    // Brings `r` to the record of `object`, passing over the records of objects no longer
    // seen (noted in `unseen`), replacing one made for another object of the same serial,
    // or making a new one.
    std::size_t Pair(GameObject& object, std::size_t r) {
        const std::uint64_t serial = object.Serial();
        while (r < records.size() && records[r].serial < serial) unseen.push_back(r++);
        if (r < records.size() && records[r].serial == serial && records[r].object != &object) {
            DestroyBody(world, records[r]);
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(r));
        }
        if (r == records.size() || records[r].serial != serial) {
            records.insert(records.begin() + static_cast<std::ptrdiff_t>(r), BodyRecord{});
            records[r].serial = serial;
        }
        return r;
    }
    b2World world;
    ContactCollector contacts;
    std::vector<BodyRecord> records;  // by object serial, ascending: creation order
    std::vector<std::size_t> unseen;  // kept between steps for its storage only
};

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : impl_(std::make_unique<Impl>(settings)), settings_(settings) {}

PhysicsWorld::~PhysicsWorld() {
    // Objects that outlive the world must not keep pointers into it.
    for (BodyRecord& rec : impl_->records) DetachRigidbody(rec);
}

b2World& PhysicsWorld::World() { return impl_->world; }

bool PhysicsWorld::AnyAwake() {
    for (const b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody && body->IsEnabled() && body->IsAwake()) return true;
    return false;
}

std::vector<BegunContact> PhysicsWorld::Step(Scene& scene, float dt) {
    auto& records = impl_->records;
    // Objects stand in creation order, and records are kept by serial, which is the same
    // order: one walk along both pairs each object with its record. Records passed over
    // belong to objects that left the scene or lost their last collider and their body;
    // their bodies go after the walk, in serial order.
    auto& unseen = impl_->unseen;
    unseen.clear();
    std::size_t r = 0;
    for (GameObject* object : scene.PhysicsObjects()) {
        if (!object->body && object->colliders.empty()) continue;
        // Mostly the next record is this object's own.
        if (r == records.size() || records[r].object != object || records[r].serial != object->Serial())
            r = impl_->Pair(*object, r);
        SyncBody(impl_->world, *this, *object, records[r]);
        ++r;
    }
    for (; r < records.size(); ++r) unseen.push_back(r);
    if (!unseen.empty()) {
        for (std::size_t gone : unseen) DestroyBody(impl_->world, records[gone]);
        // Every body of a kept record exists, so the destroyed ones are those without.
        std::erase_if(records, [](const BodyRecord& rec) { return rec.body == nullptr; });
    }

    impl_->world.Step(dt, settings_.velocityIterations, settings_.positionIterations);

    // A body made without a body component is static: nothing to pull.
    for (BodyRecord& rec : records)
        if (rec.rb) PullBody(rec);

    std::vector<BegunContact> begun;
    for (const RawContact& raw : impl_->contacts.Take()) {
        BodyRecord* ra = impl_->Find(raw.a->serial);
        BodyRecord* rb = impl_->Find(raw.b->serial);
        if (!ra || !rb) continue;
        GameObject* a = ra->ref.get();
        GameObject* b = rb->ref.get();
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

namespace {

// Grows `box` (min and max corners) by the fixtures of `body`.
void AddFixtures(const b2Body& body, std::optional<b2AABB>& box) {
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext())
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            const b2AABB& a = f->GetAABB(child);
            if (!box) box = a;
            else box->Combine(a);
        }
}

std::optional<Rect> ToRect(const std::optional<b2AABB>& box) {
    if (!box) return std::nullopt;
    return Rect{box->lowerBound.x, box->lowerBound.y, box->upperBound.x - box->lowerBound.x,
                box->upperBound.y - box->lowerBound.y};
}

}  // namespace

std::optional<Rect> PhysicsWorld::BoundsExcept(const GameObject& except) {
    std::optional<b2AABB> box;
    for (const BodyRecord& rec : impl_->records)
        if (rec.body != nullptr && rec.object != &except) AddFixtures(*rec.body, box);
    return ToRect(box);
}

std::optional<Rect> PhysicsWorld::Bounds(const GameObject& object) {
    std::optional<b2AABB> box;
    if (const BodyRecord* rec = impl_->Find(object.Serial()); rec && rec->object == &object && rec->body)
        AddFixtures(*rec->body, box);
    return ToRect(box);
}

namespace {

// Where an object stands decides its place in a rebuilt world; only objects standing on the
// same spot with the same turn (a piece and its own child) fall back on creation order.
bool StandsBefore(const GameObject* a, const GameObject* b) {
    const Vec3 pa = a->WorldPosition(), pb = b->WorldPosition();
    if (pa.x != pb.x) return pa.x < pb.x;
    if (pa.y != pb.y) return pa.y < pb.y;
    const float ra = a->WorldRotation(), rb = b->WorldRotation();
    if (ra != rb) return ra < rb;
    return a->Serial() < b->Serial();
}

}  // namespace

void PhysicsWorld::Rebuild(Scene& scene) {
    for (BodyRecord& rec : impl_->records) {
        GameObject* object = rec.ref.get();
        if (object && rec.rb && object->body.get() == rec.rb && rec.rb->body == rec.body) {
            rec.rb->velocity = rec.rb->GetVelocity();
            rec.rb->angularVelocity = rec.rb->GetAngularVelocity();
        }
        DetachRigidbody(rec);
    }
    impl_ = std::make_unique<Impl>(settings_);
    std::vector<GameObject*> objects;
    for (GameObject* object : scene.PhysicsObjects())
        if (object->body || !object->colliders.empty()) objects.push_back(object);
    std::sort(objects.begin(), objects.end(), StandsBefore);
    auto& records = impl_->records;
    records.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        records[i].serial = objects[i]->Serial();
        SyncBody(impl_->world, *this, *objects[i], records[i]);
    }
    std::sort(records.begin(), records.end(),
              [](const BodyRecord& a, const BodyRecord& b) { return a.serial < b.serial; });
}

void PhysicsWorld::Forget(GameObject& object) {
    BodyRecord* rec = impl_->Find(object.Serial());
    if (!rec || rec->object != &object) return;
    DestroyBody(impl_->world, *rec, &object);
    impl_->records.erase(impl_->records.begin() + (rec - impl_->records.data()));
}

}  // namespace platform
