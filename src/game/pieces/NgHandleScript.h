#pragma once
// The failure-sound object: it starts its sound by itself and goes away once the sound ends.
#include "platform/AudioSource.h"
#include "platform/Behaviour.h"

class NgHandleScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

private:
    platform::AudioSource* ac = nullptr;
};
