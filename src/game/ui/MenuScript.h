#pragma once
// The gear button, always shown, and the menu panel it opens over the game: the level select,
// the lesson of the piece cards ("How to play") and close. Esc on a keyboard opens it where a tap on the gear would, and closes it. While a panel is open it takes every tap
// and the game pauses: no physics, no scene time.
#include "platform/Behaviour.h"

class MenuScript : public platform::Behaviour {
public:
    void Update(float dt) override;

    void OnClickMenu();
    void OnClickClose();
    void OnClickLevels();
    void OnClickHowToPlay();

    bool IsOpen() const;

private:
    bool GearTakesTaps();
    void SetOpen(const char* panel, bool open);
};
