#pragma once
// Every piece the controller keeps track of carries this behaviour: it takes the piece off
// the screen when a try ends (falling under gravity, or sliding off to the left) and
// removes the piece once it has left the playfield box.
#include <cstdint>

#include "platform/Behaviour.h"

class DefaultGOScript : public platform::Behaviour {
public:
    enum InvokeAction : std::int32_t { FALL = 0, ERASE = 1 };

    // Schedules one FallMe (FALL) or EraseMe (ERASE) after timeLag seconds of engine time.
    void InvokeOnTime(InvokeAction ia, float timeLag);
    // Gives the piece a fresh dynamic body so gravity takes it.
    void FallMe();
    // Starts the slide to the left.
    void EraseMe();

    void Update(float dt) override;

private:
    bool eraseInd = false;
    // The transform version the playfield test last looked at (0: none yet) and its answer.
    std::uint64_t placeVersion = 0;
    bool outside = false;
};
