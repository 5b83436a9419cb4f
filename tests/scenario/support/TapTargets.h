#pragma once
// What a finger can hit on the screen as the game lays it out: every pointer area a tap at its
// centre reaches, as a rectangle in the screen's own pixels (on a desktop window, and in a
// browser page once the canvas's pixel ratio is taken out, those are CSS pixels).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/FocusNavigation.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace tap_targets {

struct Target {
    std::string name;      // the pointer area's object, with its parent's name before a '/'
    float left, top, width, height;  // screen pixels, origin top-left
    float Right() const { return left + width; }
    float Bottom() const { return top + height; }
    float Smaller() const { return std::min(width, height); }
};

inline std::string NameOf(const platform::GameObject& o) {
    return o.Parent() ? o.Parent()->Name() + "/" + o.Name() : o.Name();
}

inline Target OnScreen(platform::Engine& engine, const platform::FocusTarget& t) {
    const platform::Camera& camera = engine.GetScene().MainCamera();
    const int w = engine.ScreenWidth(), h = engine.ScreenHeight();
    const platform::Vec2 a = camera.WorldToScreen(t.centre - t.size * 0.5f, w, h);
    const platform::Vec2 b = camera.WorldToScreen(t.centre + t.size * 0.5f, w, h);
    return {t.area ? NameOf(*t.area.get()) : "<point>", std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
            std::fabs(b.y - a.y)};
}

// Areas that do nothing when tapped (a board's panel, which only keeps taps off the game) and
// areas as wide as the picture (a backdrop that closes its board) are no control of their own
// to aim at; they are left out.
inline std::vector<Target> Reachable(platform::Engine& engine) {
    std::vector<Target> out;
    const platform::Camera& camera = engine.GetScene().MainCamera();
    const float pictureWidth = camera.viewport.w * static_cast<float>(engine.ScreenWidth());
    for (const platform::FocusTarget& t : platform::ReachableAreas(engine.GetScene())) {
        const platform::PointerArea* area = t.area ? &*t.area->pointer : nullptr;
        if (area == nullptr || !(area->onPress || area->onClick || area->onRelease)) continue;
        Target s = OnScreen(engine, t);
        if (s.width >= pictureWidth - 0.5f) continue;
        out.push_back(s);
    }
    return out;
}

// Whether `inner` lies wholly inside `outer` (a button on the panel that carries it).
inline bool Inside(const Target& inner, const Target& outer) {
    return inner.left >= outer.left && inner.Right() <= outer.Right() && inner.top >= outer.top &&
           inner.Bottom() <= outer.Bottom();
}

// How far two targets overlap, in pixels, the smaller of the two directions (0: apart or
// only touching, as neighbouring tiles do).
inline float Overlap(const Target& a, const Target& b) {
    const float x = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const float y = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return std::max(0.0f, std::min(x, y));
}

// The gap between a target and the nearest edge of the screen, in pixels.
inline float EdgeGap(const platform::Engine& engine, const Target& t) {
    const float w = static_cast<float>(engine.ScreenWidth()), h = static_cast<float>(engine.ScreenHeight());
    return std::min({t.left, t.top, w - t.Right(), h - t.Bottom()});
}

}  // namespace tap_targets
