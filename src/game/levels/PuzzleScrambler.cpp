// Turns the laid-out solved board into the puzzle by replaying the level's taps, one per
// frame and only while no tile moves, then declares the puzzle made.
#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Log.h"

// Only sets the status and the number of taps; Update does the tapping on later frames, and its
// guard lets it work only in the ON_MAKING_PUZZLE status set here.
void SceneMakeScript::MakePuzzle() {
    StatusControlScript::SetGameStatus(StatusControlScript::ON_MAKING_PUZZLE);
    const int level = StatusControlScript::sCurrentSceneNumber;
    if (StatusControlScript::sTestMode) {
        mPuzzleCounter = 0;
    } else if (level >= 0 && level < static_cast<int>(sPuzzleClickPosition.size())) {
        mPuzzleCounter = static_cast<std::int32_t>(sPuzzleClickPosition[level].puzzleArray.size());
    } else {
        platform::Log::Error("no taps for level index " + std::to_string(level));
        mPuzzleCounter = 0;
    }
}

void SceneMakeScript::Update(float dt) {
    if (StatusControlScript::sGameStatus != StatusControlScript::ON_MAKING_PUZZLE) return;
    const bool moving = StatusControlScript::GetMovingBlockStatus() == StatusControlScript::MOVING;
    if (mPuzzleCounter >= 1) {
        if (moving) return;
        const auto& taps = sPuzzleClickPosition[StatusControlScript::sCurrentSceneNumber].puzzleArray;
        // The counter runs down while the taps are read forwards: with 5 taps, counter 5 picks
        // index 0 and counter 1 picks index 4.
        const auto& [line, column] = taps[taps.size() - static_cast<std::size_t>(mPuzzleCounter)];
        if (bms == nullptr) bms = gameObject().GetBehaviour<BlockMovingScript>();
        if (bms != nullptr)
            bms->DummyOnClickBlcok(line, column);
        else
            platform::Log::Error("SceneMakeScript: no board to replay a tap on");
        // Counts down even when no board was found, so the replay still ends instead of logging
        // the same error forever.
        --mPuzzleCounter;
        return;
    }
    // Waits for the last tap's tiles to come to rest. With no taps at all, this is reached on the
    // first update in which nothing moves.
    if (mPuzzleCounter == 0 && !moving) StatusControlScript::SetGameStatus(StatusControlScript::MADE_PUZZLE);
}
