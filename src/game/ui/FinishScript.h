#pragma once
// The thank-you screen after the last level, and after the last level of a level pack. It
// offers the packs (a button each, with how far the player has come in it): a pack chosen
// goes on at its level due. Its start-over button asks once ("Start over from level 1?");
// yes clears all progress and closes the game, so the next launch starts again from the first
// level with full lives; no leaves everything as it was.
#include <cstdint>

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
    // A pack's button: plays that pack from its level due.
    void ChoosePack(std::int32_t pack);

private:
    void SetConfirmShown(bool shown);
    void ShowPacks();
};
