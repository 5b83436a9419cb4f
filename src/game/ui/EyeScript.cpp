#include "game/ui/EyeScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void EyeScript::Start() {
    deltaTime = random;
    if (!gameObject().sprite) platform::Log::Error(gameObject().Name() + ": eyes without a sprite");
}

void EyeScript::Update(float dt) {
    deltaTime += dt;
    if (deltaTime > kCloseAt && eyeOpen) {
        eyeOpen = false;
        Show(kClosedSprite);
    }
    // Not an else: one long frame may carry the cycle past both marks, and the eye must
    // then end the frame open again rather than stay shut for a whole cycle.
    if (!eyeOpen && deltaTime > kOpenAt) {
        eyeOpen = true;
        deltaTime = random;
        Show(kOpenSprite);
    }
}

void EyeScript::Show(const char* sprite) {
    if (gameObject().sprite) gameObject().sprite->sprite = sprite;
}
