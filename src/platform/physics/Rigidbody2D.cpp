/*
 * Keeps a rigidbody's stored type and velocities in step with its Box2D body. Setters store the
 * value first, so it is kept even while no body exists; velocity getters prefer the live body.
 */
#include <box2d/box2d.h>

#include "platform/Physics2D.h"
#include "platform/physics/Box2DConvert.h"

namespace platform {

// Box2D refuses changes while it steps; the next step's sync applies the stored type then.
void Rigidbody2D::SetType(BodyType t) {
    type = t;
    if (body && !body->GetWorld()->IsLocked() && body->GetType() != ToBox2D(t)) body->SetType(ToBox2D(t));
}

Vec2 Rigidbody2D::GetVelocity() const {
    if (!body) return velocity;
    b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity = v;
    if (body) body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::GetAngularVelocity() const {
    return body ? body->GetAngularVelocity() / kDegToRad : angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float w) {
    angularVelocity = w;
    // Box2D takes radians: 180 degrees per second goes in as about 3.14.
    if (body) body->SetAngularVelocity(w * kDegToRad);
}

bool Rigidbody2D::IsSleeping() const { return body && !body->IsAwake(); }

}  // namespace platform
