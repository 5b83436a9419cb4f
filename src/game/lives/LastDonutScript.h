#pragma once
// Says so when the donut in play is the last life: with one life left the lives row shows no
// spare donut, and a tag over it reads "Last donut!" while a level is on the board. The tag
// (the object's sprite and label) is hidden otherwise.
#include "platform/Behaviour.h"

class LastDonutScript : public platform::Behaviour {
public:
    void Update(float dt) override;

    // Whether the notice shows now.
    static bool LastDonutInPlay();
};
