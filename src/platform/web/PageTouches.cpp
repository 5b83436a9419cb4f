// A page's touches come from handlers of its own in place of SDL's. SDL's report a touch the
// browser cancelled (a system gesture took it over) as a finger lifted, and ask the browser to
// cancel the cancel, which it refuses with a console error. These tell the two apart and never
// ask that; the finger events they make are SDL's own, so the window reads them as elsewhere.
#include "platform/Host.h"

#include <set>

#include <SDL.h>
#include <emscripten/html5.h>

namespace platform {

namespace {

constexpr const char* kCanvas = "#canvas";

std::set<long long>& CancelledFingers() {
    static auto* cancelled = new std::set<long long>();
    return *cancelled;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    if (cssW <= 0 || cssH <= 0) return EM_FALSE;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        SDL_Event e{};
        e.type = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? SDL_FINGERDOWN
                 : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? SDL_FINGERMOTION
                                                      : SDL_FINGERUP;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = touch.identifier;
        e.tfinger.x = static_cast<float>(touch.targetX / cssW);
        e.tfinger.y = static_cast<float>(touch.targetY / cssH);
        e.tfinger.pressure = 1.0f;
        if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) CancelledFingers().insert(touch.identifier);
        SDL_PushEvent(&e);
    }
    // Taken by the game: no scrolling, zooming or mouse events made up from the touch. A
    // cancel cannot be refused.
    return type == EMSCRIPTEN_EVENT_TOUCHCANCEL ? EM_FALSE : EM_TRUE;
}

}  // namespace

bool TakeOverTouches() {
    // A null callback takes every handler of that event off the canvas: SDL's go first.
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    return true;
}

bool TouchWasCancelled(long long fingerId) { return CancelledFingers().erase(fingerId) > 0; }

}  // namespace platform
