/*
 * Turns SDL controller events into named key presses queued on Input, so game code can treat a pad
 * like a keyboard. Handle opens and drops pads as they come and go, and passes buttons through
 * ButtonKey and the left stick through StickKey. Each pad remembers per axis whether the stick is
 * already pushed, so holding it gives one press. If the subsystem did not start, Handle declines
 * every event.
 */
#include "platform/Gamepads.h"

#include <SDL.h>

#include "platform/Input.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Past half way counts as a push; back under a quarter lets the next push count.
constexpr int kPushed = 16384;
constexpr int kRearmed = 8192;

}  // namespace

// Owns the opened controller: erasing the map entry closes it.
struct Gamepads::Pad {
    SDL_GameController* controller = nullptr;
    bool pushedX = false, pushedY = false;
    ~Pad() {
        if (controller) SDL_GameControllerClose(controller);
    }
};

Gamepads::Gamepads() {
    // Without the subsystem the game plays on with the keyboard and the pointer.
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) Log::Error(std::string("no gamepads: ") + SDL_GetError());
}

Gamepads::~Gamepads() {
    // The controllers must be closed while the subsystem is still running, so the pads go first.
    pads_.clear();
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Gamepads::Connected() const { return static_cast<int>(pads_.size()); }

std::string Gamepads::ButtonKey(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "Pad A";
    case SDL_CONTROLLER_BUTTON_B: return "Pad B";
    case SDL_CONTROLLER_BUTTON_X: return "Pad X";
    case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
    case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
    case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
    default: return "";
    }
}

// Gives a key only at the moment of a push. Readings of 20000, 10000, 5000, 20000 on the x axis
// give "Pad Right", nothing, nothing (but rearmed), then "Pad Right" again. A jump straight from
// one side to the other gives no second key, as the stick was never seen near the centre.
std::string Gamepads::StickKey(int axis, int value, bool& pushed) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return "";
    if (pushed) {
        if (value > -kRearmed && value < kRearmed) pushed = false;
        return "";
    }
    if (value < kPushed && value > -kPushed) return "";
    pushed = true;
    const bool negative = value < 0;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return negative ? "Pad Left" : "Pad Right";
    return negative ? "Pad Up" : "Pad Down";  // SDL's y axis grows downward
}

bool Gamepads::Handle(const SDL_Event& e, Input& input) {
    if (!ready_) return false;
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (controller == nullptr) {
            Log::Error(std::string("gamepad not opened: ") + SDL_GetError());
            return true;
        }
        // The added event carries a device index, but the later events carry the instance id, so
        // the map is keyed by the latter.
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        auto pad = std::make_unique<Pad>();
        pad->controller = controller;
        pads_[id] = std::move(pad);
        const char* name = SDL_GameControllerName(controller);
        Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
        if (pads_.erase(e.cdevice.which) > 0) Log::Info("gamepad disconnected");
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
        if (std::string key = ButtonKey(e.cbutton.button); !key.empty()) input.QueueKey(key);
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        auto it = pads_.find(e.caxis.which);
        if (it == pads_.end()) return true;
        // Axes other than the left stick's also land on pushedY here, but StickKey returns before
        // it touches the flag for them.
        bool& pushed = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? it->second->pushedX : it->second->pushedY;
        if (std::string key = StickKey(e.caxis.axis, e.caxis.value, pushed); !key.empty()) input.QueueKey(key);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace platform
