#pragma once
// The few conversions between the engine's terms and Box2D's: body kinds and angles
// (the engine speaks degrees, Box2D radians).
#include <box2d/b2_body.h>

#include "platform/Physics2D.h"

namespace platform {

inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

inline b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

}  // namespace platform
