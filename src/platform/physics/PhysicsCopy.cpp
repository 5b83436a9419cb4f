/*
 * Duplicates a scene's objects that have a body or colliders, plus their ancestors, into a second
 * scene with its own physics world, so stepping it leaves the original's objects unmoved.
 */
#include "platform/PhysicsCopy.h"

namespace platform {

PhysicsCopy::PhysicsCopy(Scene& original, PhysicsSettings settings)
    : scene_(std::make_unique<Scene>(original.GetTemplates(), original.Registry())),
      physics_(std::make_unique<PhysicsWorld>(settings)) {
    for (GameObject* object : original.PhysicsObjects())
        if (object->body || !object->colliders.empty()) Copy(*object);
    physics_->Rebuild(*scene_);
}

// The world's destructor clears pointers held by the copied scene's body components, so it runs
// while that scene still exists.
PhysicsCopy::~PhysicsCopy() { physics_.reset(); }

GameObject& PhysicsCopy::Copy(const GameObject& original) {
    if (auto it = copies_.find(&original); it != copies_.end()) return *it->second;
    // Only the local transform is copied, so ancestors come first, even those without physics.
    GameObject* parent = original.Parent() ? &Copy(*original.Parent()) : nullptr;
    GameObject& copy = scene_->CreateObject(original.Name(), parent);
    copy.Local() = original.Local();
    copy.SetActive(original.IsActive());
    copy.colliders = original.colliders;
    if (const Rigidbody2D* rb = original.body.get()) {
        Rigidbody2D& body = copy.AddBody(rb->type);
        body.gravityScale = rb->gravityScale;
        body.linearDamping = rb->linearDamping;
        body.angularDamping = rb->angularDamping;
        body.bullet = rb->bullet;
        // Rebuild starts the new Box2D body from these two fields.
        body.velocity = rb->GetVelocity();
        body.angularVelocity = rb->GetAngularVelocity();
    }
    if (!copy.colliders.empty()) copy.CollidersChanged();
    copies_[&original] = &copy;
    return copy;
}

GameObject* PhysicsCopy::CopyOf(const GameObject* original) const {
    auto it = copies_.find(original);
    return it == copies_.end() ? nullptr : it->second;
}

// The contacts name copied objects, not the originals.
std::vector<BegunContact> PhysicsCopy::Step(float dt) { return physics_->Step(*scene_, dt); }

}  // namespace platform
