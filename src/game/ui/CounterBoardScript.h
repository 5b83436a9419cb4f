#pragma once
// The little sign beside the roll button: the moves left in this level, and under it until
// the roll what three stars take ("★★★ ≤ 3 slides").
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vec.h"

class CounterBoardScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

    // Draws the eye to the sign when a slide was refused for want of moves: it swells once
    // and its digit flashes red, then it is as it was.
    void Pulse();
    bool IsPulsing() const { return pulseFrames > 0; }
    static constexpr std::int32_t PULSE_FRAMES = 24;

private:
    void StepPulse();

    platform::ObjectRef counterText;
    platform::ObjectRef starMark;
    std::int32_t pulseFrames = 0;
    platform::Vec3 restScale{1, 1, 1};
    platform::Color restColor;
};
