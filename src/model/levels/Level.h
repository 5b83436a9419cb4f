#pragma once
// One level as the game plays it, looked up once and handed on: where it stands (its index in
// the level table, its pack and its number there), what the table holds for it, the taps
// that win it from the scrambled start and the three-star mark stored with them.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/daily/CivilDate.h"
#include "model/levels/KnownWins.h"
#include "model/levels/TableLevel.h"

namespace model {

struct Level {
    int index = -1;   // in the level table
    int pack = -1;    // the shipped pack it belongs to; -1 for the game's own levels
    int number = -1;  // from 0, in its pack or among the game's own levels
    bool inTable = false;  // false for an index the table does not hold: then all below is empty
    TableLevel table;
    // From the scrambled start, in order, when `winKnown` (none at all: a roll at once wins).
    bool winKnown = false;
    std::vector<tapboard::Tap> winningTaps;
    // The fewest slides those taps' layout takes (the three-star mark); -1 when nothing
    // stored says, and the game searches it.
    int fewestSlides = -1;
    // Every winning layout the level's search found (the hints steer toward the nearest).
    tapboard::KnownWins known;

    // A level played from a level code: its best stars go under a key of the code's own.
    bool fromCode = false;
    std::uint32_t codeId = 0;
    // A day's daily puzzle: its best stars go under the day's key.
    std::optional<CivilDate> daily;

    bool InPack() const { return pack >= 0; }
    bool HasWinningTaps() const { return inTable && winKnown; }
};

}  // namespace model
