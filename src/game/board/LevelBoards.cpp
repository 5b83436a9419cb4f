#include "game/board/LevelBoards.h"

#include <utility>

#include "game/levels/SceneMakeScript.h"

namespace tapboard {

TapBoard SolvedLevel(int level) { return TapBoard::Solved(SceneMakeScript::sSceneArray.at(level).blockArray); }

TapBoard ScrambledLevel(int level) {
    TapBoard b = SolvedLevel(level);
    b.Scramble(SceneMakeScript::sPuzzleClickPosition.at(level).puzzleArray, SceneMakeScript::sMoveCounter.at(level));
    return b;
}

TapBoard WantedLayout(int level, const std::vector<TurnSetting>& turns) { return WithTurns(SolvedLevel(level), turns); }

bool ReplayPlayerTaps(int level, const std::vector<Tap>& taps, TapBoard* out, int* slides) {
    TapBoard start = ScrambledLevel(level);
    return ReplayTaps(std::move(start), SceneMakeScript::sMoveCounter.at(level), taps, out, slides);
}

}  // namespace tapboard
