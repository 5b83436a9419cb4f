#pragma once
// Local placement of a scene object relative to its parent: position, rotation about the
// axis perpendicular to the screen (degrees, counter-clockwise), and scale. A negative
// x scale mirrors the object left to right.
#include "platform/Vec.h"

namespace platform {

struct Transform {
    Vec3 position;
    float rotation = 0;  // degrees about z; read back through GameObject as 0 to under 360
    Vec3 scale{1, 1, 1};
};

// Normalises an angle in degrees into [0, 360).
float NormalizeDegrees(float degrees);

}  // namespace platform
