/*
 * Start records the resting pose, and Update alternates it with a pressed one, restarting its
 * timer at each swap.
 */
#include "game/ui/FingerScript.h"

#include "platform/GameObject.h"

void FingerScript::Start() {
    originPosition = gameObject().LocalPosition();
    originAngle = {0, 0, gameObject().LocalRotation()};
    changePosition = {-0.01f, -0.01f, 0};
    changeAngle = {0, 0, 5};
}

void FingerScript::Update(float frameTime) {
    dt += frameTime;
    if (dt <= kPoseSeconds) return;
    dt = 0;
    if (upDown) {
        // Setting the recorded pose outright keeps the turns made by Rotate from adding up.
        gameObject().SetLocalPosition(originPosition);
        gameObject().SetLocalRotation(originAngle.z);
    } else {
        gameObject().SetLocalPosition(originPosition + changePosition);
        gameObject().Rotate(changeAngle.z);
    }
    upDown = !upDown;
}
