#include "platform/physics/SeamFilter.h"

#include <cmath>
#include <initializer_list>

#include <box2d/box2d.h>

namespace platform {
namespace {

// Neighbouring tiles place their corners to within float rounding of each other.
constexpr float kOnFace = 0.5f * b2_linearSlop;
// Faces that turn by less than about a degree count as one straight surface.
constexpr float kParallel = 0.9998f;

struct Face {
    b2Vec2 from, to, normal;  // world frame, normal pointing out of the polygon
};

Face WorldFace(const b2PolygonShape& p, const b2Transform& xf, int i) {
    int j = (i + 1) % p.m_count;
    return {b2Mul(xf, p.m_vertices[i]), b2Mul(xf, p.m_vertices[j]), b2Mul(xf.q, p.m_normals[i])};
}

// Whether `face` carries on straight past the corner `v`, on the far side from `inner`
// (a point of the corner's own face): the surface does not end at `v`.
bool ContinuesPast(const Face& face, b2Vec2 v, b2Vec2 inner, b2Vec2 normal) {
    if (b2Dot(face.normal, normal) < kParallel) return false;
    b2Vec2 along = face.to - face.from;
    float length = along.Length();
    if (length < b2_linearSlop) return false;
    along *= 1.0f / length;
    if (std::fabs(b2Cross(along, v - face.from)) > kOnFace) return false;
    float at = b2Dot(v - face.from, along);
    if (at < -kOnFace || at > length + kOnFace) return false;
    // The face must reach beyond v, away from the corner's own face.
    b2Vec2 away = v - inner;
    float sense = b2Dot(away, along) > 0 ? 1.0f : -1.0f;
    float beyond = sense > 0 ? length - at : at;
    return beyond > b2_linearSlop;
}

class Neighbours : public b2QueryCallback {
public:
    Neighbours(const b2Fixture* self, b2Vec2 corner, b2Vec2 inner, b2Vec2 normal)
        : self_(self), corner_(corner), inner_(inner), normal_(normal) {}
    bool ReportFixture(b2Fixture* f) override {
        if (f == self_ || f->IsSensor() || f->GetType() != b2Shape::e_polygon) return true;
        const auto& p = *static_cast<const b2PolygonShape*>(f->GetShape());
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < p.m_count; ++i) {
            if (ContinuesPast(WorldFace(p, xf, i), corner_, inner_, normal_)) {
                found = true;
                return false;
            }
        }
        return true;
    }
    bool found = false;

private:
    const b2Fixture* self_;
    b2Vec2 corner_, inner_, normal_;
};

}  // namespace

bool IsSeamCornerContact(b2Contact& contact) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return false;
    // Box2D always pairs a polygon and a circle with the polygon first.
    if (fa->GetType() != b2Shape::e_polygon || fb->GetType() != b2Shape::e_circle) return false;
    const b2Manifold& m = *contact.GetManifold();
    if (m.pointCount != 1 || m.type != b2Manifold::e_faceA) return false;
    const auto& poly = *static_cast<const b2PolygonShape*>(fa->GetShape());
    // A corner contact names the corner itself as its point; a face contact names the face's middle.
    int corner = -1;
    for (int i = 0; i < poly.m_count; ++i)
        if (poly.m_vertices[i] == m.localPoint) corner = i;
    if (corner < 0) return false;

    const b2Transform& xf = fa->GetBody()->GetTransform();
    const auto& circle = *static_cast<const b2CircleShape*>(fb->GetShape());
    b2Vec2 ball = b2Mul(fb->GetBody()->GetTransform(), circle.m_p);
    b2Vec2 v = b2Mul(xf, poly.m_vertices[corner]);
    // The corner's two faces: the one the ball stands over, carried on by a neighbour's face.
    for (int face : {corner, (corner + poly.m_count - 1) % poly.m_count}) {
        Face own = WorldFace(poly, xf, face);
        if (b2Dot(own.normal, ball - v) <= 0) continue;
        b2Vec2 inner = face == corner ? own.to : own.from;
        Neighbours query(fa, v, inner, own.normal);
        b2AABB box;
        box.lowerBound = v - b2Vec2(kOnFace, kOnFace);
        box.upperBound = v + b2Vec2(kOnFace, kOnFace);
        fa->GetBody()->GetWorld()->QueryAABB(&query, box);
        if (query.found) return true;
    }
    return false;
}

}  // namespace platform
