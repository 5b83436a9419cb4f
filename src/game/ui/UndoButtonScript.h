#pragma once
// The undo button: takes back the player's last tap, any number of times back to the
// scrambled start. Shown while the puzzle can still be changed, before the roll; Backspace
// or U on a keyboard does the same.
#include "game/board/BoardLookup.h"
#include "platform/Behaviour.h"

class BlockMovingScript;

class UndoButtonScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

    void OnClickUndo();

private:
    BlockMovingScript* Board();
    BoardLookup board_;
};
