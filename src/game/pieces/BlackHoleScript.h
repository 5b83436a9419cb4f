#pragma once
// A black-hole tile: the first time the donut touches it during play it asks the donut to be
// pulled in, shrunk and dropped away.
#include "platform/Behaviour.h"

class BlackHoleScript : public platform::Behaviour {
public:
    void OnTriggerEnter2D(const platform::TriggerContact& contact) override;

private:
    bool alreadyDone = false;
};
