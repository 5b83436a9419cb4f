#pragma once
// Gamepads as SDL's game controller mapping sees them, plugged in or out at any time. Their
// buttons reach the game as key presses with names of their own ("Pad A", "Pad B", "Pad X",
// "Pad Y", "Pad Start", "Pad Back", "Pad Up", "Pad Down", "Pad Left", "Pad Right"), queued
// like the keyboard's; the left stick pushed past half way presses the d-pad's direction.
#include <map>
#include <memory>
#include <string>

union SDL_Event;

namespace platform {

class Input;

class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes a gamepad event (true) or leaves the event to others (false).
    bool Handle(const SDL_Event& event, Input& input);
    int Connected() const;

    // The key name of SDL game controller button `button`, or "" for one the game does not use.
    static std::string ButtonKey(int button);
    // The stick's pushes as d-pad presses: "" while it has not crossed half way since it was
    // last near the middle on that axis.
    static std::string StickKey(int axis, int value, bool& pushed);

private:
    struct Pad;
    std::map<int, std::unique_ptr<Pad>> pads_;  // by joystick instance id
    bool ready_ = false;
};

}  // namespace platform
