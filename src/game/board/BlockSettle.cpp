#include "game/board/BlockMovingScript.h"
#include "game/board/BlockScript.h"
#include "game/board/BoardParts.h"

#include <cmath>

namespace {

// Far more than float sums of slides drift, far less than anything a player could see.
constexpr float kDrift = 1e-3f;

}  // namespace

void BlockMovingScript::SettleForRoll() {
    if (sms == nullptr) return;
    for (int line = 0; line < mSdLine; ++line)
        for (int column = 0; column < mSdColumn; ++column) {
            const auto& entry = allocateDatas[line][column];
            platform::GameObject* tile = entry ? entry->blockObject.get() : nullptr;
            if (tile == nullptr) continue;
            if (auto* block = tile->GetBehaviour<BlockScript>()) block->StopShake();
            const platform::Vec3 cell = sms->GetPosition(mSdColumn, mSdLine, column, line);
            const platform::Vec3 at = tile->WorldPosition();
            // Only the drift of slides is taken away; a tile put elsewhere on purpose stays.
            if (std::fabs(at.x - cell.x) < kDrift && std::fabs(at.y - cell.y) < kDrift)
                tile->SetWorldPosition({cell.x, cell.y, at.z});
            board_parts::ForEachBoardChild(
                tile, [](platform::GameObject& board) { board.SetLocalRotation(board.LocalRotation()); });
        }
}
