/*
 * Converts between screen pixels and world units for an orthographic view. Both directions use the
 * same scale and pin the viewport's centre to the camera's position, and both flip y, since pixels
 * grow downwards and world y grows upwards.
 */
#include "platform/Camera.h"

namespace platform {

namespace {

// The viewport in screen pixels, origin top-left. The viewport itself is stored with y
// from the bottom, so its top edge is measured down from the top of the screen.
struct PixelViewport {
    float left, top, width, height;
};

PixelViewport ToPixels(const Rect& viewport, int screenW, int screenH) {
    const float w = static_cast<float>(screenW);
    const float h = static_cast<float>(screenH);
    // With y 0.1 and h 0.8 on a screen 1000 pixels high, the top is 1000 - 900 = 100 and the
    // height 800.
    return {viewport.x * w, h - (viewport.y + viewport.h) * h, viewport.w * w, viewport.h * h};
}

}  // namespace

float Camera::UnitsPerPixel(int screenH) const {
    const float viewportPixels = viewport.h * static_cast<float>(screenH);
    // An empty viewport has no scale. WorldToScreen tests for this 0 before it divides, while
    // ScreenToWorld multiplies by it and so returns the camera's position.
    if (viewportPixels <= 0) return 0;
    return 2.0f * orthographicSize / viewportPixels;
}

Vec2 Camera::WorldToScreen(Vec2 world, int screenW, int screenH) const {
    const PixelViewport vp = ToPixels(viewport, screenW, screenH);
    const float upp = UnitsPerPixel(screenH);
    if (upp <= 0) return {vp.left + vp.width * 0.5f, vp.top + vp.height * 0.5f};
    return {vp.left + vp.width * 0.5f + (world.x - position.x) / upp,
            vp.top + vp.height * 0.5f - (world.y - position.y) / upp};
}

Vec3 Camera::ScreenToWorld(float px, float py, int screenW, int screenH) const {
    const PixelViewport vp = ToPixels(viewport, screenW, screenH);
    const float upp = UnitsPerPixel(screenH);
    return {position.x + (px - (vp.left + vp.width * 0.5f)) * upp,
            position.y - (py - (vp.top + vp.height * 0.5f)) * upp, 0};
}

Rect Camera::VisibleWorld(int screenW, int screenH) const {
    const PixelViewport vp = ToPixels(viewport, screenW, screenH);
    // Clips the viewport to the screen, so parts of it that hang over an edge do not count as
    // visible.
    const float left = vp.left < 0 ? 0 : vp.left;
    const float top = vp.top < 0 ? 0 : vp.top;
    const float right = vp.left + vp.width > screenW ? static_cast<float>(screenW) : vp.left + vp.width;
    const float bottom = vp.top + vp.height > screenH ? static_cast<float>(screenH) : vp.top + vp.height;
    const Vec3 lowerLeft = ScreenToWorld(left, bottom, screenW, screenH);
    const Vec3 upperRight = ScreenToWorld(right, top, screenW, screenH);
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

}  // namespace platform
