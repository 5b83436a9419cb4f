#pragma once
// The goal below the board: the first donut to drop in during play clears the level.
#include "platform/Behaviour.h"

class BasketScript : public platform::Behaviour {
public:
    void OnTriggerEnter2D(const platform::TriggerContact& contact) override;

private:
    bool alreadyDone = false;
};
