/*
 * Measures how far points of a tile lie from its slope and picks the badge's corner by that.
 * Outlines are rebuilt for every query from the direct children whose names contain Board, so they
 * follow each board's present rotation and mirroring. BadgeCorner compares the current place with
 * the four sign combinations of its coordinates; nothing is moved here, the caller applies the
 * answer.
 */
#include "game/board/BadgeCorner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Physics2D.h"

using platform::Vec2;

namespace {

struct Outline {
    std::vector<Vec2> points;
    bool closed = false;
};

// Positive degrees turn counterclockwise: (1, 0) by 90 becomes about (0, 1).
Vec2 Turned(Vec2 p, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

// A collider's outline in its object's frame.
Outline OutlineOf(const platform::Collider2D& c) {
    using platform::ShapeKind;
    Outline o;
    if (c.kind == ShapeKind::Box) {
        const Vec2 h = c.size * 0.5f;
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
            o.points.push_back(c.offset + Turned(corner, c.angle));
        o.closed = true;
    } else if (c.kind == ShapeKind::Polygon || c.kind == ShapeKind::Chain) {
        o.points = c.points;
        o.closed = c.kind == ShapeKind::Polygon || c.loop;
    }
    return o;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    // t is where p projects onto the segment, held to its ends below; a zero-length segment
    // measures from a. With a (0, 0), b (2, 0) and p (3, 1), t is 1.5, clamped to 1, and the
    // distance is about 1.41.
    float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const Vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Even-odd rule: each edge crossed to the right of p flips the answer. The height test
        // also rules out horizontal edges, so the division never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float Clearance(Vec2 p, const std::vector<Outline>& outlines) {
    float nearest = 1e9f;
    for (const Outline& o : outlines) {
        if (o.points.empty()) continue;
        if (o.closed && o.points.size() > 2 && Inside(p, o.points)) return 0.0f;
        // A lone point gives the loop below no edge, so it is measured as a zero-length segment.
        if (o.points.size() == 1) nearest = std::min(nearest, SegmentDistance(p, o.points[0], o.points[0]));
        for (std::size_t i = 0; i + 1 < o.points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, o.points[i], o.points[i + 1]));
        if (o.closed) nearest = std::min(nearest, SegmentDistance(p, o.points.back(), o.points.front()));
    }
    return nearest;
}

// The slope's colliders, carried into the tile's own frame.
std::vector<Outline> SlopeOutlines(const platform::GameObject& tile) {
    std::vector<Outline> outlines;
    for (const platform::GameObject* child : tile.Children()) {
        if (child->Name().find("Board") == std::string::npos) continue;
        const platform::Vec3 scale = child->LocalScale();
        const platform::Vec3 at = child->LocalPosition();
        for (const platform::Collider2D& collider : child->colliders) {
            Outline o = OutlineOf(collider);
            // Scale, turn, then shift: a mirrored board's negative x scale has to act in the
            // board's own frame before the rotation.
            for (Vec2& p : o.points) p = Vec2{at.x, at.y} + Turned({p.x * scale.x, p.y * scale.y}, child->LocalRotation());
            outlines.push_back(std::move(o));
        }
    }
    return outlines;
}

}  // namespace

float SlopeClearance(const platform::GameObject& tile, Vec2 point) { return Clearance(point, SlopeOutlines(tile)); }

Vec2 BadgeCorner(const platform::GameObject& tile, Vec2 current) {
    const std::vector<Outline> outlines = SlopeOutlines(tile);
    if (outlines.empty()) return current;

    const float cx = std::fabs(current.x), cy = std::fabs(current.y);
    Vec2 best = current;
    float bestClearance = Clearance(current, outlines);
    for (Vec2 corner : {Vec2{-cx, cy}, Vec2{cx, cy}, Vec2{-cx, -cy}, Vec2{cx, -cy}}) {
        // Only a clearly better corner moves the badge, so it does not hop between equals.
        const float clearance = Clearance(corner, outlines);
        // The margin counts from the best so far: starting at 0.30, a corner at 0.31 loses, one at
        // 0.35 wins, and the next must then exceed 0.37.
        if (clearance > bestClearance + 0.02f) {
            best = corner;
            bestClearance = clearance;
        }
    }
    return best;
}
