#pragma once
// The kinds of tile a level board is made of, and one cell of a level board as the level
// table keeps it. Each kind has its template (TileTemplateName).
#include <cstdint>
#include <string>

namespace model {

enum BN : std::int32_t {
    SPACE = 0,
    NONE = 1,
    NAIL = 2,
    NAIL2 = 3,
    NAIL3 = 4,
    SLOPE_MID_FLAT = 5,
    SLOPE_MID_RIGHT = 6,
    SLOPE_MID_LEFT = 7,
    SLOPE_LOW_FLAT = 8,
    WARP_IN = 9,
    WARP_OUT = 10,
    BLACK_HOLE = 11,
    ROTATE_MID_FLAT = 12,
    ROTATE_MID_RIGHT = 13,
    ROTATE_MID_LEFT = 14,
    ROTATE_LOW_FLAT = 15,
    FLIP_MID_RIGHT = 16,
    TRIANGLE_RIGHT = 17,
    TRIANGLE_LEFT = 18,
    FLIP_TRIANGLE = 19,
    ROTATE_TRIANGLE = 20,
};

// One cell of a level board.
struct Cell {
    BN kind = SPACE;
    float angle = 0.0f;  // degrees added to the tile's "Board" children, counter-clockwise
    bool fixed = false;  // never slides, and nothing slides across it
};

// The template name of a tile kind; "" for a kind without one.
std::string TileTemplateName(BN bn);

}  // namespace model
