#pragma once
// The little sign beside the roll button: the moves left in this level.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class CounterBoardScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

private:
    platform::ObjectRef counterText;
};
