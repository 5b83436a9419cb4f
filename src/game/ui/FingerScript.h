#pragma once
// The tutorial finger's tap: every half second it swaps between its resting pose and a
// pressed one (nudged down-left and turned a few degrees about its own origin).
#include "platform/Behaviour.h"
#include "platform/Vec.h"

class FingerScript : public platform::Behaviour {
public:
    static constexpr float kPoseSeconds = 0.5f;

    void Start() override;
    void Update(float frameTime) override;

private:
    float dt = 0;
    bool upDown = false;  // false: the next change presses; true: it releases
    platform::Vec3 originPosition{0, 0, 0};
    platform::Vec3 originAngle{0, 0, 0};
    platform::Vec3 changePosition{0, 0, 0};
    platform::Vec3 changeAngle{0, 0, 0};
};
