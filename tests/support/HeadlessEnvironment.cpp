// Every test binary runs without a display or a sound card: SDL gets its dummy drivers
// before any test starts, unless the caller chose others.
#include <cstdlib>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} headlessEnvironment;
}  // namespace
