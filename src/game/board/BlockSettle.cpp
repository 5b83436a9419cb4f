#include "game/board/BlockMovingScript.h"
#include "game/board/BlockScript.h"
#include "game/board/BoardParts.h"

void BlockMovingScript::SettleForRoll() {
    if (sms == nullptr) return;
    for (int line = 0; line < mSdLine; ++line)
        for (int column = 0; column < mSdColumn; ++column) {
            const auto& entry = allocateDatas[line][column];
            platform::GameObject* tile = entry ? entry->blockObject.get() : nullptr;
            if (tile == nullptr) continue;
            if (auto* block = tile->GetBehaviour<BlockScript>()) block->StopShake();
            const platform::Vec3 cell = sms->GetPosition(mSdColumn, mSdLine, column, line);
            tile->SetWorldPosition({cell.x, cell.y, tile->WorldPosition().z});
            board_parts::ForEachBoardChild(
                tile, [](platform::GameObject& board) { board.SetLocalRotation(board.LocalRotation()); });
        }
}
