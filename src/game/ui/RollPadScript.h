#pragma once
// The second roll button, in the row along the bottom of a tall screen where the thumb rests
// (ControlLayout). It has no rule of its own: a press and a release go to the level's roll
// button, so it rolls exactly when and as that button does, and it shows only while that
// button stands on the board.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class ButtonClickedScript;

class RollPadScript : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "RollPad";

    void Start() override;
    void Update(float dt) override;

    void OnPadDown();
    void OnPadUp();

private:
    ButtonClickedScript* RollButton();
    void Show(bool shown);

    platform::ObjectRef roll_;
    bool shown_ = true;
};
