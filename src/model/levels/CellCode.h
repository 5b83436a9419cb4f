#pragma once
// The written form of one board cell, as the level sheets use it: a kind code ("MF"), then
// ":deg" when the tile's board parts are turned, the whole in "[...]" when the tile is fixed.
//   SP empty   NO plain   MF/MR/ML mid slope flat/right/left   LF low flat slope
//   WI/WO warp in/out   BH black hole   RMF/RLF turning mid/low flat   FMR mirroring mid right
//   TR/TL triangle right/left   FT mirroring triangle   RT turning triangle
#include <optional>
#include <string>

#include "model/levels/TileKinds.h"

// The cell a word names; nullopt for an unknown kind code or a turn that is not a number of
// degrees from -360 to 360.
std::optional<model::Cell> ParseCellCode(std::string word);
// The word for a cell, such that ParseCellCode gives the cell back.
std::string CellCode(const model::Cell& cell);
