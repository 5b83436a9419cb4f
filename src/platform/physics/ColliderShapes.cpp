#include "platform/physics/ColliderShapes.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/Vec.h"

namespace platform {
namespace {

// Box2D merges polygon points closer than half a slop and refuses chain links shorter than
// a slop; such points are dropped here rather than left to Box2D's asserts and fallbacks.
constexpr float kMinPolygonGap = 0.5f * b2_linearSlop;
constexpr float kMinChainLink = 1.05f * b2_linearSlop;
constexpr float kMinArea = 1e-6f;

b2Vec2 Scaled(Vec2 p, Vec2 scale) { return {p.x * scale.x, p.y * scale.y}; }

float SignedArea(const std::vector<b2Vec2>& pts) {
    float a = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2& p = pts[i];
        const b2Vec2& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

// Keeps the points that are far enough from every point kept before them.
std::vector<b2Vec2> Welded(const std::vector<b2Vec2>& pts, float gap) {
    std::vector<b2Vec2> out;
    for (const b2Vec2& p : pts) {
        bool close = std::any_of(out.begin(), out.end(),
                                 [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < gap * gap; });
        if (!close) out.push_back(p);
    }
    return out;
}

BuiltShapes Fail(std::string why) {
    BuiltShapes b;
    b.problem = std::move(why);
    return b;
}

// Convex polygon from points in the body frame; Box2D's hull step orders them counter-clockwise.
BuiltShapes Polygon(const std::vector<b2Vec2>& input) {
    std::vector<b2Vec2> pts = Welded(input, kMinPolygonGap);
    if (pts.size() < 3) return Fail("a polygon needs three distinct points");
    if (pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return Fail("a polygon may have at most 8 points");
    if (std::fabs(SignedArea(pts)) < kMinArea) return Fail("the polygon has no area");
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(pts.data(), static_cast<int32>(pts.size()));
    BuiltShapes b;
    b.shapes.push_back(std::move(shape));
    return b;
}

BuiltShapes Circle(const Collider2D& c, Vec2 scale) {
    float r = c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (!(r > b2_linearSlop)) return Fail("the circle's radius is too small");
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_radius = r;
    shape->m_p = Scaled(c.offset, scale);
    BuiltShapes b;
    b.shapes.push_back(std::move(shape));
    return b;
}

// A box is built from its corners so that a turned box on a non-uniformly scaled or mirrored
// object keeps exactly the outline the object shows.
BuiltShapes Box(const Collider2D& c, Vec2 scale) {
    float hx = 0.5f * c.size.x, hy = 0.5f * c.size.y;
    if (!(hx > 0) || !(hy > 0)) return Fail("the box has no size");
    float a = c.angle * kPi / 180.0f;
    float cs = std::cos(a), sn = std::sin(a);
    std::vector<b2Vec2> corners;
    for (Vec2 k : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) {
        Vec2 turned{k.x * cs - k.y * sn + c.offset.x, k.x * sn + k.y * cs + c.offset.y};
        corners.push_back(Scaled(turned, scale));
    }
    return Polygon(corners);
}

std::vector<b2Vec2> ChainPoints(const Collider2D& c, Vec2 scale) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : c.points) {
        b2Vec2 q = Scaled(p, scale);
        if (pts.empty() || b2Distance(pts.back(), q) >= kMinChainLink) pts.push_back(q);
    }
    return pts;
}

std::unique_ptr<b2ChainShape> OpenChain(const std::vector<b2Vec2>& pts) {
    std::size_t n = pts.size();
    b2Vec2 prev = pts[0] + (pts[0] - pts[1]);
    b2Vec2 next = pts[n - 1] + (pts[n - 1] - pts[n - 2]);
    auto shape = std::make_unique<b2ChainShape>();
    shape->CreateChain(pts.data(), static_cast<int32>(n), prev, next);
    return shape;
}

BuiltShapes Chain(const Collider2D& c, Vec2 scale) {
    std::vector<b2Vec2> pts = ChainPoints(c, scale);
    BuiltShapes b;
    if (c.loop) {
        // A loop closes back on its first point, which must not sit on top of the last.
        while (pts.size() > 3 && b2Distance(pts.front(), pts.back()) < kMinChainLink) pts.pop_back();
        if (pts.size() < 3 || std::fabs(SignedArea(pts)) < kMinArea)
            return Fail("a loop needs three distinct points around an area");
        // Box2D's loop edges are solid on their right-hand side: counter-clockwise faces out.
        if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
        auto shape = std::make_unique<b2ChainShape>();
        shape->CreateLoop(pts.data(), static_cast<int32>(pts.size()));
        b.shapes.push_back(std::move(shape));
        return b;
    }
    if (pts.size() < 2) return Fail("a chain needs two distinct points");
    b.shapes.push_back(OpenChain(pts));
    if (!c.isTrigger) {
        std::reverse(pts.begin(), pts.end());
        b.shapes.push_back(OpenChain(pts));
    }
    return b;
}

}  // namespace

BuiltShapes BuildShapes(const Collider2D& collider, Vec2 scale) {
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y) || scale.x == 0 || scale.y == 0)
        return Fail("the object's scale is zero");
    switch (collider.kind) {
        case ShapeKind::Circle: return Circle(collider, scale);
        case ShapeKind::Box: return Box(collider, scale);
        case ShapeKind::Polygon: {
            std::vector<b2Vec2> pts;
            for (Vec2 p : collider.points) pts.push_back(Scaled(p, scale));
            return Polygon(pts);
        }
        case ShapeKind::Chain: return Chain(collider, scale);
    }
    return Fail("unknown collider kind");
}

}  // namespace platform
