#pragma once
// The first level's guide: a tapping finger on the board until the player's first move,
// then on the roll button until the second, then none. The guide and its fingers go as
// soon as the donut is released, and when the try ends without a roll (the level's
// retry control), so a rebuilt level starts with exactly one fresh guide.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class TrainingScript : public platform::Behaviour {
public:
    void Update(float dt) override;

private:
    void RemoveAll();

    platform::ObjectRef finger1;
    platform::ObjectRef finger2;
};
