#pragma once
// The offer board's caption, in the device language.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class CanvasScript : public platform::Behaviour {
public:
    void Start() override;

private:
    platform::ObjectRef text;
};
