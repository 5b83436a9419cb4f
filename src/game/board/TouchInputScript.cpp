/*
 * Turns a frame's mouse press and first touch into a world position at z 0 and passes it to the
 * one registered callback. The position is stored before the callback runs, so code that reads the
 * static from inside it sees the current tap.
 */
#include "game/board/TouchInputScript.h"

#include <utility>

#include "platform/Engine.h"

platform::Vec3 TouchInputScript::touchPosition;
TouchInputScript::Callback TouchInputScript::callbackMethod;

void TouchInputScript::ResetStatics() {
    touchPosition = {};
    callbackMethod = {};
}

void TouchInputScript::SetOnCallback(Callback setMethod) {
    callbackMethod = std::move(setMethod);
}

void TouchInputScript::HandleTouch() {
    if (callbackMethod) callbackMethod(touchPosition);
}

void TouchInputScript::Update(float dt) {
    (void)dt;
    platform::Engine& engine = platform::Engine::Current();
    const platform::Input& input = engine.GetInput();
    const platform::Camera& camera = scene().MainCamera();
    auto toWorld = [&](platform::Vec2 screen) {
        platform::Vec3 world = camera.ScreenToWorld(screen.x, screen.y, engine.ScreenWidth(), engine.ScreenHeight());
        world.z = 0;
        return world;
    };

    // A platform may report one tap both as a mouse press and as a touch; both are passed on.
    if (input.MouseDownThisFrame()) {
        touchPosition = toWorld(input.MouseScreen());
        HandleTouch();
    }
    // Only the first touch in the list counts, and only in the frame it begins, so a held or
    // dragged finger reports nothing more.
    const auto& touches = input.Touches();
    if (!touches.empty() && touches[0].phase == platform::TouchPhase::Began) {
        touchPosition = toWorld(touches[0].screen);
        HandleTouch();
    }
}
