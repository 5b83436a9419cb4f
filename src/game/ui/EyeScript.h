#pragma once
// Decorative eyes that blink: open for 10 - `random` seconds, closed for 0.2, then open
// again with the cycle restarted at `random`. Giving each eye its own `random` in the
// content keeps a row of faces from blinking in unison; nothing random is drawn.
#include "platform/Behaviour.h"

class EyeScript : public platform::Behaviour {
public:
    static constexpr float kCloseAt = 10.0f;
    static constexpr float kOpenAt = 10.2f;
    static constexpr const char* kOpenSprite = "eye_open";
    static constexpr const char* kClosedSprite = "eye_close";

    void Start() override;
    void Update(float dt) override;

    float random = 0;  // seconds: where the cycle starts

private:
    void Show(const char* sprite);

    float deltaTime = 0;
    bool eyeOpen = true;
};
