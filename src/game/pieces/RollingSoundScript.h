#pragma once
// The donut's rolling rumble: heard while the donut rolls on something (its spin matches its
// speed, which a free fall or a slide does not), lower when slow and higher when fast. It
// plays from a child of its own, so the donut's bump keeps its sound source.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class RollingSoundScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

    // The clip for a rolling speed in world units a second.
    static std::string ClipFor(float speed);

private:
    platform::ObjectRef source;
};
