#pragma once
// Turns a collider, as a template describes it in its object's local frame, into Box2D shapes
// in the body's frame at the object's world scale. A negative scale mirrors the shape; the
// winding that Box2D needs is restored afterwards, so a mirrored tile collides like the original.
#include <memory>
#include <string>
#include <vector>

#include "platform/Physics2D.h"

class b2Shape;

namespace platform {

struct BuiltShapes {
    std::vector<std::unique_ptr<b2Shape>> shapes;  // empty when the collider is unusable
    std::string problem;                            // why it is unusable, for the log
};

// `scale` is the object's world scale (x, y). Circles take the larger of the two magnitudes.
// An open chain becomes two one-sided chains facing opposite ways (one for a trigger), so a
// polyline is solid from both sides and still rolls smoothly over its inner corners; its end
// ghost vertices continue the end segments, so a collinear neighbour meets it without a ledge.
BuiltShapes BuildShapes(const Collider2D& collider, Vec2 scale);

}  // namespace platform
