#pragma once
// Where the level editor's rows stand on the picture the camera shows: the top buttons, the
// board between the donut's and the basket's strips, the palette in three rows of six, the
// tools and actions, the message. Every tap area is a finger's 48 pixels or more and keeps 12
// pixels from the screen's edge, so the rows are measured in the screen's pixels; a short
// screen drops the title, then puts the tools and actions in one row, then narrows the gaps,
// so a 5 x 5 board's cells stay a finger's size too.
#include "platform/Vec.h"

namespace editor_layout {

struct Layout {
    float finger = 0;              // the least height of a tap area here, in world units
    float left = 0, right = 0;     // the controls' outer edges
    bool title = false;
    float titleY = 0;
    float topRowY = 0;             // Back, Size, My levels
    float boardTop = 0;            // the top of the board's cells
    float boardWidth = 0, boardHeight = 0;  // the most a board may take
    float strip = 0;               // the height of the donut's and the basket's strips
    float paletteY = 0;            // the first palette row's centre
    float paletteStepX = 0, paletteStepY = 0, paletteTile = 0;
    bool oneButtonRow = false;     // tools and actions side by side
    float toolsY = 0, actionsY = 0;
    float messageY = 0, messageWidth = 0;
};

inline constexpr int kPaletteColumns = 6;
inline constexpr int kMostLines = 5;

// The layout for the visible world `seen` at `unitsPerPixel`.
Layout For(const platform::Rect& seen, float unitsPerPixel);

}  // namespace editor_layout
