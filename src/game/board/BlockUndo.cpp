// Taking back the player's taps. A slide is taken back by the opposite slide of the same run
// (a tap on the cell that was empty, with the same 20-frame motion), a turn by the opposite
// quarter turn, a mirror by a second mirror; a slide's move goes back to the counter, so
// undoing never lets the player slide more than the level allows.
#include "game/board/BlockMovingScript.h"

#include <string>

#include "game/board/BoardParts.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Log.h"

namespace {

using S = StatusControlScript;
using board_parts::ForEachBoardChild;
using board_parts::NameContains;

bool Turns(const platform::GameObject* go) { return NameContains(go, "Rotate") || NameContains(go, "Flip"); }

void TurnBack(platform::GameObject* go) {
    if (NameContains(go, "Rotate"))
        ForEachBoardChild(go, [](platform::GameObject& board) { board.SetLocalRotation(board.LocalRotation() + 90.0f); });
    if (NameContains(go, "Flip"))
        ForEachBoardChild(go, [](platform::GameObject& board) {
            const platform::Vec3 s = board.LocalScale();
            board.SetLocalScale({-s.x, s.y, s.z});
        });
}

}  // namespace

void BlockMovingScript::RememberTap(TakenTap tap, bool slid) {
    tap.slid = slid;
    // A refused tap on a tile that does not turn changed nothing: there is nothing to take back.
    if (slid || Turns(tap.tile.get())) takenTaps.push_back(tap);
}

bool BlockMovingScript::CanUndo() const {
    return !takenTaps.empty() && S::sGameStatus == S::MADE_PUZZLE && S::GetMovingBlockStatus() == S::MBE::STOP &&
           !HasWaitingTap();
}

void BlockMovingScript::TakeBack(const TakenTap& tap, bool motion) {
    if (platform::GameObject* tile = tap.tile.get()) TurnBack(tile);
    if (!tap.slid) return;
    // The tapped cell is empty now and the cell that was empty holds the run's far end.
    MoveBlock(tap.spaceLine, tap.spaceColumn, mSpaceLine, mSpaceColumn, motion);
    --S::sTouchCount;
    ++S::sMoveCounter;
}

bool BlockMovingScript::UndoLastTap() {
    if (!CanUndo()) return false;
    const TakenTap tap = takenTaps.back();
    takenTaps.pop_back();
    TakeBack(tap, true);
    platform::GameObject* tile = tap.tile.get();
    board_parts::PlaySound(tile);
    // Appended piece by piece: g++ 12 warns falsely about "(" + std::string in Release builds.
    std::string line = "undo:(";
    line += std::to_string(tap.line);
    line += ',';
    line += std::to_string(tap.column);
    line += ')';
    platform::Log::Info(line);
    return true;
}

int BlockMovingScript::TakeBackAllTaps() {
    if (S::sGameStatus != S::MADE_PUZZLE) return 0;
    // A tap still waiting for the tiles belongs to the try that is taken back.
    waitingTap_ = platform::ObjectRef();
    const int taken = static_cast<int>(takenTaps.size());
    platform::GameObject* firstTile = taken > 0 ? takenTaps.front().tile.get() : nullptr;
    // Newest first, each slide as the one-frame jump the scramble uses: a tile that is still
    // on its way lands first, so the board is the scrambled one again in the next frame.
    while (!takenTaps.empty()) {
        TakeBack(takenTaps.back(), false);
        takenTaps.pop_back();
    }
    if (firstTile != nullptr) board_parts::PlaySound(firstTile);
    return taken;
}
