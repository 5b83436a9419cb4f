#pragma once
// The gear button, always shown, and the menu panel it opens over the game: the level select,
// the daily puzzle, the lesson of the piece cards ("How to play") and close. Esc on a keyboard closes it; else
// Esc backs out of a piece card or Retry's question, and else opens the menu where a tap on
// the gear would. While a panel is open it takes every tap and the game pauses: no physics,
// no scene time.
#include "platform/Behaviour.h"

class MenuScript : public platform::Behaviour {
public:
    void Update(float dt) override;

    void OnClickMenu();
    void OnClickClose();
    void OnClickLevels();
    void OnClickDaily();
    void OnClickHowToPlay();
    // Leaves the game for the level editor.
    void OnClickEditor();

    bool IsOpen() const;
    // Closes a piece card (as its tap does) or Retry's question (playing on); false when
    // neither is up.
    bool BackOutOfADialog();

private:
    bool GearTakesTaps();
    void SetOpen(const char* panel, bool open);
};
