#pragma once
// The game's 29 levels as data (LevelSheets.cpp). Each board is written line by line in the
// tile codes, so that the table reads like the level sheets it was designed on:
//   SP empty   NO plain   MF/MR/ML mid slope flat/right/left   LF low flat slope
//   WI/WO warp in/out   BH black hole   RMF/RLF turning mid/low flat   FMR mirroring mid right
//   TR/TL triangle right/left   FT mirroring triangle   RT turning triangle
// ":deg" turns the tile's board parts counter-clockwise; "[...]" fixes the tile to its cell.
#include <utility>
#include <vector>

namespace model {

// One level as designed: its solved board line by line in the cell codes, the donut's and the
// basket's columns, the slide budget and the scramble taps.
struct LevelSheet {
    std::vector<const char*> lines;
    int donut;
    int basket;
    int moves;
    std::vector<std::pair<int, int>> taps;
};

// The game's levels in order, the tutorial first.
const std::vector<LevelSheet>& Sheets();

}  // namespace model
