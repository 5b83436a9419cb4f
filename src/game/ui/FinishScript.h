#pragma once
// The thank-you screen after the last level. Its button asks once ("Start over from level
// 1?"); yes clears all progress and closes the game, so the next launch starts again from
// the first level with full lives; no leaves everything as it was.
#include "platform/Behaviour.h"

class FinishScript : public platform::Behaviour {
public:
    void Start() override;

    // The screen's button: shows the question (the child "Confirm").
    void OnClickStartOver();
    // The question's No.
    void OnClickKeep();
    // The question's Yes.
    void OnClickReset();

private:
    void SetConfirmShown(bool shown);
};
