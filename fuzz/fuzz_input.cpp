// Any bytes as an --input replay file: a clear error or events that the input path takes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Camera.h"
#include "platform/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::ReplayEvent> events;
    try {
        events = platform::ParseReplay(text);
    } catch (const std::runtime_error&) {
        return 0;
    }
    // What the runner does with each event: world points become screen pixels.
    platform::Camera camera;
    for (const auto& e : events) {
        platform::Vec2 screen = e.world ? camera.WorldToScreen(e.point, 540, 960) : e.point;
        platform::Vec3 back = camera.ScreenToWorld(screen.x, screen.y, 540, 960);
        (void)back;
        if (e.frame < 0) __builtin_trap();
    }
    return 0;
}
