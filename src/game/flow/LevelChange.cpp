/*
 * Tests the shared game status to allow a change of level, then either passes the final screen to
 * the controller or erases the waiting puzzle and moves the status on.
 */
#include "game/flow/LevelChange.h"

#include "game/flow/GameControlScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/pieces/DefaultGOScript.h"

using S = StatusControlScript;

bool level_change::CanLeave() {
    return S::sGameStatus == S::GAME_END || (S::sGameStatus == S::MADE_PUZZLE && S::GetMovingBlockStatus() == S::STOP);
}

void level_change::Leave() {
    GameControlScript* gcs = S::gcs;
    if (S::sGameStatus == S::GAME_END) {
        if (gcs != nullptr) gcs->PlayOnFromTheFinalScreen();
        return;
    }
    if (gcs != nullptr) {
        // Removed pieces stay in the list and read as null, so they are skipped.
        for (auto& piece : gcs->allPieces)
            if (platform::GameObject* go = piece.get())
                if (auto* exit = go->GetBehaviour<DefaultGOScript>()) exit->InvokeOnTime(DefaultGOScript::ERASE, 0.0f);
    }
    S::SetGameStatus(S::GO_TO_NEXT);
}
