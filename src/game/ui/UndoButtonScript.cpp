/*
 * Passes an undo key press or click to the board, and each frame sets the button from the game
 * status and the board's undo state.
 */
#include "game/ui/UndoButtonScript.h"

#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/ui/SideButton.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

using S = StatusControlScript;

BlockMovingScript* UndoButtonScript::Board() { return board_.Get(scene()); }

void UndoButtonScript::Start() { side_button::Show(gameObject(), false, false); }

void UndoButtonScript::Update(float) {
    const auto& input = platform::Engine::Current().GetInput();
    if (input.KeyPressed("Backspace") || input.KeyPressed("U")) OnClickUndo();
    // Read after the keys, so the button reflects an undo made this frame; without a board the
    // last argument is false.
    BlockMovingScript* board = Board();
    side_button::Show(gameObject(), S::sGameStatus == S::MADE_PUZZLE, board && board->CanUndo());
}

void UndoButtonScript::OnClickUndo() {
    if (BlockMovingScript* board = Board()) board->UndoLastTap();
}
