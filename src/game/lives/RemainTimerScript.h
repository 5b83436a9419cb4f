#pragma once
// The refill-time board, shown when the player declines the video with no lives left: a
// countdown to the next life. Once a life has come back it resumes play and removes itself.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class RemainTimerScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

    // The way back to the video offer for a player who changed their mind: the offer board
    // takes this board's place; the refill clock runs on either way.
    void OnClickVideo();

private:
    platform::ObjectRef counterText;
    int originalCounter = 0;
};
