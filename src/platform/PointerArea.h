#pragma once
// A tappable area on an object (not a physics collider: it never touches a body).
// Each pointer event calls the handler bound to it, "Behaviour.Method" in a template.
#include <functional>
#include <string>

#include "platform/Vec.h"

namespace platform {

enum class PointerEvent { Press, Release, Click, Leave };

struct PointerArea {
    bool circle = false;
    float radius = 0.5f;         // circle, local units
    Vec2 size{1, 1};             // box, local units, centred on offset
    Vec2 offset{0, 0};
    int sortingOrder = 0;        // topmost (highest) area under the pointer gets the event
    bool enabled = true;

    std::function<void()> onPress, onRelease, onClick, onLeave;
    // Handler names as the template bound them, for dumps and errors.
    std::string pressName, releaseName, clickName, leaveName;
};

}  // namespace platform
