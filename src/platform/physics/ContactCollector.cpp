#include "platform/physics/ContactCollector.h"

#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/SeamFilter.h"

namespace platform {
namespace {

const FixtureTag* TagOf(b2Fixture* f) {
    return reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer);
}

}  // namespace

void ContactCollector::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    RawContact c;
    c.a = TagOf(fa);
    c.b = TagOf(fb);
    if (!c.a || !c.b) return;
    c.trigger = fa->IsSensor() || fb->IsSensor();
    if (!c.trigger) {
        // Box2D reports the beginning before it solves the step, so the bodies still move as
        // they did when they met: this is the speed of the impact.
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        b2Vec2 point = fa->GetBody()->GetWorldCenter();
        if (n > 0) {
            point.SetZero();
            for (int i = 0; i < n; ++i) point += wm.points[i];
            point *= 1.0f / static_cast<float>(n);
        }
        b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
        b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);
        c.relativeVelocity = {vb.x - va.x, vb.y - va.y};
    }
    begun_.push_back(c);
}

void ContactCollector::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (IsSeamCornerContact(*contact)) contact->SetEnabled(false);
}

std::vector<RawContact> ContactCollector::Take() { return std::exchange(begun_, {}); }

}  // namespace platform
