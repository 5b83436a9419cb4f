#pragma once
// Puts the round controls of play where the screen's shape wants them (ControlLayout) when
// the game starts and again whenever the picture changes (a window resized, a phone turned).
// Panels that a button carries as children (the hint's message, the menu and the level
// select) keep their own place on screen when the button moves.
#include "platform/Behaviour.h"
#include "platform/Vec.h"

class ControlLayoutScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

private:
    void Lay();

    platform::Rect laidFor_{};
};
