#include "platform/physics/BodySync.h"

#include <string>

#include <box2d/box2d.h>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/ColliderShapes.h"

namespace platform {
namespace {

void BuildFixtures(BodyRecord& rec, GameObject& object) {
    b2Body* body = rec.body;
    while (b2Fixture* f = body->GetFixtureList()) body->DestroyFixture(f);
    rec.tags.clear();
    Vec3 ws = object.WorldScale();
    rec.scale = {ws.x, ws.y};
    rec.colliderVersion = object.ColliderVersion();
    for (std::size_t i = 0; i < object.colliders.size(); ++i) {
        const Collider2D& c = object.colliders[i];
        BuiltShapes built = BuildShapes(c, rec.scale);
        if (built.shapes.empty()) {
            Log::Error("physics: " + object.Path() + " collider " + std::to_string(i) + " (" +
                       c.KindName() + ") left out: " + built.problem);
            continue;
        }
        auto tag = std::make_unique<FixtureTag>();
        tag->serial = object.Serial();
        tag->collider = i;
        for (auto& shape : built.shapes) {
            b2FixtureDef fd;
            fd.shape = shape.get();
            fd.density = c.density;
            fd.friction = c.friction;
            fd.restitution = c.restitution;
            fd.isSensor = c.isTrigger;
            fd.userData.pointer = reinterpret_cast<uintptr_t>(tag.get());
            body->CreateFixture(&fd);
        }
        rec.tags.push_back(std::move(tag));
    }
}

void CreateBody(b2World& world, PhysicsWorld& owner, GameObject& object, BodyRecord& rec) {
    Rigidbody2D* rb = object.body.get();
    Vec3 p = object.WorldPosition();
    b2BodyDef def;
    def.type = rb ? ToBox2D(rb->type) : b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = object.WorldRotation() * kDegToRad;
    def.enabled = object.ActiveInHierarchy();
    if (rb) {
        def.gravityScale = rb->gravityScale;
        def.linearDamping = rb->linearDamping;
        def.angularDamping = rb->angularDamping;
        def.bullet = rb->bullet;
        def.linearVelocity.Set(rb->velocity.x, rb->velocity.y);
        def.angularVelocity = rb->angularVelocity * kDegToRad;
    }
    rec.object = &object;
    rec.ref = ObjectRef(&object);
    rec.body = world.CreateBody(&def);
    rec.rb = rb;
    if (rb) {
        rb->body = rec.body;
        rb->world = &owner;
    }
    BuildFixtures(rec, object);
    rec.transformVersion = object.TransformVersion();
    rec.scaleVersion = rec.transformVersion;
}

// Game code may set the body component's fields directly; the live body follows them.
void ApplyRigidbodyFields(b2Body& body, const Rigidbody2D& rb) {
    if (body.GetType() != ToBox2D(rb.type)) body.SetType(ToBox2D(rb.type));
    if (body.GetGravityScale() != rb.gravityScale) body.SetGravityScale(rb.gravityScale);
    if (body.GetLinearDamping() != rb.linearDamping) body.SetLinearDamping(rb.linearDamping);
    if (body.GetAngularDamping() != rb.angularDamping) body.SetAngularDamping(rb.angularDamping);
    if (body.IsBullet() != rb.bullet) body.SetBullet(rb.bullet);
}

// A moved body wakes whatever touches it, so a ball resting on a plank that slides away falls.
void Teleport(b2Body& body, const GameObject& object) {
    Vec3 p = object.WorldPosition();
    body.SetTransform(b2Vec2(p.x, p.y), object.WorldRotation() * kDegToRad);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void WriteBack(GameObject& object, const b2Body& body) {
    b2Vec2 p = body.GetPosition();
    object.SetWorldPosition({p.x, p.y, object.WorldPosition().z});
    float degrees = body.GetAngle() / kDegToRad;
    if (const GameObject* parent = object.Parent()) {
        Vec3 ps = parent->WorldScale();
        float sense = ps.x * ps.y < 0 ? -1.0f : 1.0f;  // a mirrored parent turns its children backwards
        degrees = sense * (degrees - parent->WorldRotation());
    }
    object.SetLocalRotation(NormalizeDegrees(degrees));
}

// Box2D 2.4 leaves a dynamic body massless when nothing on it has density (no colliders of
// its own, as a tile whose planks are its "Board" children, or only zero-density ones), and a
// massless body ignores gravity. A piece made to fall must fall, so it weighs one unit then.
void EnsureMass(b2Body& body) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() > 0) return;
    b2MassData unit;
    unit.mass = 1.0f;
    unit.center = b2Vec2(0, 0);
    unit.I = 1.0f;
    body.SetMassData(&unit);
    body.SetAwake(true);
}

}  // namespace

void SyncBody(b2World& world, PhysicsWorld& owner, GameObject& object, BodyRecord& rec) {
    Rigidbody2D* rb = object.body.get();
    bool fresh = !rec.body || rb != rec.rb || (rb && rb->body != rec.body);
    if (fresh) {
        if (rec.body) DestroyBody(world, rec, &object);
        CreateBody(world, owner, object, rec);
        EnsureMass(*rec.body);
        return;
    }
    b2Body& body = *rec.body;
    if (rb) ApplyRigidbodyFields(body, *rb);
    bool active = object.ActiveInHierarchy();
    if (body.IsEnabled() != active) body.SetEnabled(active);
    // The world scale can only have changed with the transform, so an object that did not
    // move since the last look needs none. A turn written back from the step counts as a
    // move here: the scale read back through a new angle may round differently, and such a
    // body has always been re-shaped then.
    const std::uint64_t version = object.TransformVersion();
    bool reshape = object.ColliderVersion() != rec.colliderVersion;
    if (!reshape && version != rec.scaleVersion) {
        Vec3 ws = object.WorldScale();
        reshape = ws.x != rec.scale.x || ws.y != rec.scale.y;
    }
    rec.scaleVersion = version;
    if (reshape) BuildFixtures(rec, object);
    if (version != rec.transformVersion) {
        Teleport(body, object);
        rec.transformVersion = version;
    }
    // Without a body component the body is static and weighs nothing by right.
    if (rb) EnsureMass(body);
}

void PullBody(BodyRecord& rec) {
    b2Body* body = rec.body;
    if (!body || !body->IsEnabled() || !body->IsAwake()) return;
    bool moves = body->GetType() == b2_dynamicBody ||
                 (body->GetType() == b2_kinematicBody &&
                  (body->GetLinearVelocity().LengthSquared() > 0 || body->GetAngularVelocity() != 0));
    if (!moves) return;
    GameObject* object = rec.ref.get();
    if (!object) return;
    WriteBack(*object, *body);
    rec.transformVersion = object->TransformVersion();
}

void DetachRigidbody(BodyRecord& rec, GameObject* alive) {
    GameObject* object = alive ? alive : rec.ref.get();
    if (object && rec.rb && object->body.get() == rec.rb && rec.rb->body == rec.body) {
        rec.rb->body = nullptr;
        rec.rb->world = nullptr;
    }
}

void DestroyBody(b2World& world, BodyRecord& rec, GameObject* alive) {
    DetachRigidbody(rec, alive);
    if (rec.body) world.DestroyBody(rec.body);
    rec.body = nullptr;
    rec.rb = nullptr;
    rec.tags.clear();
}

}  // namespace platform
