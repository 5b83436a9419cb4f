#pragma once
// A general tap service: the first mouse press or new touch of a frame becomes a world
// position handed to one registered callback. One set of state for the whole process, so
// every instance reports the same tap.
#include <functional>

#include "platform/Behaviour.h"
#include "platform/Vec.h"

class TouchInputScript : public platform::Behaviour {
public:
    using Callback = std::function<void(platform::Vec3)>;

    // The world position of the latest tap; z is always 0.
    static platform::Vec3 touchPosition;
    // No tap and no callback, as a fresh process starts.
    static void ResetStatics();

    // Replaces the callback; there is at most one. An empty function clears it.
    static void SetOnCallback(Callback setMethod);
    // Hands touchPosition to the callback, if one is set.
    static void HandleTouch();
    // Whether a callback is set.
    static bool HasCallback() { return static_cast<bool>(callbackMethod); }

    void Update(float dt) override;

private:
    static Callback callbackMethod;
};
