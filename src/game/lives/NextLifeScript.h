#pragma once
// Under the lives row, while fewer than the full six lives are left: how long until the
// refill clock brings the next donut ("next in 12:34").
#include "platform/Behaviour.h"

class NextLifeScript : public platform::Behaviour {
public:
    void Update(float dt) override;
};
