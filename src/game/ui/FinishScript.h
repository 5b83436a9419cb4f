#pragma once
// The thank-you screen after the last level. Its button clears all progress and closes the
// game, so the next launch starts again from the first level with full lives.
#include "platform/Behaviour.h"

class FinishScript : public platform::Behaviour {
public:
    void Start() override;

    void OnClickReset();
};
