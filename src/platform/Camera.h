#pragma once
// The orthographic main camera: `orthographicSize` is half the visible height in world
// units; the viewport is a rectangle in screen fractions (x from the left, y from the bottom).
#include "platform/Vec.h"

namespace platform {

struct Camera {
    Vec2 position{0, 0};
    float orthographicSize = 5.0f;
    Rect viewport{0, 0, 1, 1};
    Color background{246, 235, 217, 255};

    // Screen pixels (origin top-left) to world units, for a screen of the given size.
    Vec3 ScreenToWorld(float px, float py, int screenW, int screenH) const;
    // World units to screen pixels (origin top-left).
    Vec2 WorldToScreen(Vec2 world, int screenW, int screenH) const;
    // World units per screen pixel, vertically.
    float UnitsPerPixel(int screenH) const;
    // The world rectangle the viewport shows on a screen of the given size (x, y: its
    // lower-left corner), so layout can keep things inside what is really seen.
    Rect VisibleWorld(int screenW, int screenH) const;
};

}  // namespace platform
