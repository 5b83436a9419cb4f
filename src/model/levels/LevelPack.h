#pragma once
// A level pack: levels made by the generator and proved by the game, kept as data (a JSON
// file in the assets, one level a line). Each level carries what the level table holds for a
// level (the solved board in the sheets' cell codes, donut and basket columns, slide budget,
// scramble taps), the taps that win it from the scrambled start, and the figures it is graded
// by. The game plays the shipped packs after its own levels; the level checker proves them
// and the generator writes them.
#include <cstddef>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/levels/KnownWins.h"
#include "model/levels/LevelSheets.h"
#include "model/levels/TableLevel.h"

namespace levelpack {

using tapboard::Tap;

struct PackLevel {
    std::vector<std::string> board;  // line by line, cells in the sheets' codes
    int donut = 0;
    int basket = 0;
    int moves = 0;
    std::vector<Tap> scramble;
    std::vector<Tap> solution;  // from the scrambled start
    int slides = 0;             // the fewest slides that win
    float sideways = 0;         // how far the donut travels sideways on the winning roll, in cells
    int frames = 0;             // frames from the roll to the basket
    tapboard::KnownWins known;  // every winning layout found, when the pack says

    // The same board, donut and basket: the same level to a player.
    std::string BoardKey() const;
};

struct LevelPack {
    std::string name;
    std::vector<PackLevel> levels;
};

// The largest pack file read: hundreds of times the shipped ones (tens of KB), yet far short
// of what would exhaust memory when something else is named (/dev/zero).
inline constexpr std::size_t kMaxPackBytes = 16 * 1024 * 1024;

// A pack file's bytes; throws std::runtime_error naming the file when it cannot be read or
// holds more than kMaxPackBytes.
std::string ReadPackBytes(const std::string& path);
// Throws std::runtime_error, naming the file and the level, when the file is missing, too
// large or malformed or a level is not a playable board.
LevelPack ReadPack(const std::string& path);
// The same for a pack file's contents already read; `path` names it in the errors.
LevelPack ParsePack(const std::string& text, const std::string& path);
bool WritePack(const std::string& path, const LevelPack& pack);

// The level as the game's table takes it; throws std::runtime_error when it is not a board
// (unknown codes, ragged lines, not exactly one empty cell, columns or taps off the board).
TableLevel ToTableLevel(const PackLevel& level);
// One of the game's own levels as the table takes it, from its sheet; throws as above.
TableLevel ToTableLevel(const model::LevelSheet& sheet);

// The shipped packs, easiest first.
std::vector<std::string> ShippedPackPaths(const std::string& assetsRoot);

}  // namespace levelpack
