/*
 * Each board request by level index fetches the level's table record first, then hands it to the
 * model's own board functions.
 */
#include "game/board/LevelBoards.h"

#include <stdexcept>
#include <string>

#include "game/levels/LevelLookup.h"
#include "model/levels/LevelBoards.h"

namespace tapboard {

namespace {

model::Level InTable(int level) {
    model::Level found = LevelLookup::TableEntry(level);
    // A failed lookup still returns a record, so only this flag tells it apart.
    if (!found.inTable) throw std::out_of_range("no level with index " + std::to_string(level));
    return found;
}

}  // namespace

TapBoard SolvedLevel(int level) { return SolvedBoard(InTable(level)); }

TapBoard ScrambledLevel(int level) { return ScrambledBoard(InTable(level)); }

TapBoard WantedLayout(int level, const std::vector<TurnSetting>& turns) { return WithTurns(SolvedLevel(level), turns); }

bool ReplayPlayerTaps(int level, const std::vector<Tap>& taps, TapBoard* out, int* slides) {
    // Passing a model::Level instead of an index selects the model's overload, so this does not
    // recurse.
    return ReplayPlayerTaps(InTable(level), taps, out, slides);
}

}  // namespace tapboard
