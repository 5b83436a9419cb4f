#pragma once
// What keeps a level from being played: the one test a level read from a pack file, from a
// level code or from the editor passes before the game lays it out.
#include <optional>
#include <string>

#include "model/levels/TableLevel.h"

namespace model {

// Why `level` is not a playable board (2 to 8 cells a side, exactly one empty cell and that
// one not fixed, the donut and the basket above and below the board's columns, a budget of 0
// or more, every scramble tap on the board); none when it is.
std::optional<std::string> BoardFault(const TableLevel& level);

}  // namespace model
