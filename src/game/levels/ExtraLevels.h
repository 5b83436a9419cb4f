#pragma once
// Levels appended after the built-in table for this process, such as a level pack's levels
// loaded to be proved or played: each time the table is built, they follow the last built-in
// level with the indexes after it, and the game has that many more levels.
#include <cstddef>
#include <vector>

#include "model/levels/TableLevel.h"

inline std::vector<TableLevel> gExtraLevels;

// Writes `level` into the level table at `index`, growing the arrays when needed. The board
// is copied, so laying the level out never writes into `level`.
void PutLevelInTable(std::size_t index, const TableLevel& level);
