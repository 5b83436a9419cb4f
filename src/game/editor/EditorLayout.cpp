#include "game/editor/EditorLayout.h"

#include <algorithm>

namespace editor_layout {
namespace {

// A pixel over the finger's 48 and the edge's 12, against a float's rounding.
constexpr float kFingerPixels = 49.0f;
constexpr float kEdgePixels = 13.0f;
// Where the picture has pixels to spare, the buttons are drawn no smaller than this.
constexpr float kLeastButton = 0.56f;
constexpr float kTitleHeight = 0.5f;
constexpr float kMessageHeight = 0.42f;
constexpr float kMostBoard = 4.2f;
constexpr float kMostHalfWidth = 2.7f;
constexpr float kPaletteRows = 3;

struct Choice {
    bool title;
    bool oneRow;
    float gap;
};
// From the roomiest to the tightest; the first that leaves a 5-line board a finger's cells.
constexpr Choice kChoices[] = {{true, false, 0.12f}, {false, false, 0.12f}, {false, true, 0.12f}, {false, true, 0.05f}};

}  // namespace

Layout For(const platform::Rect& seen, float unitsPerPixel) {
    Layout l;
    const float edge = kEdgePixels * unitsPerPixel;
    l.finger = std::max(kLeastButton, kFingerPixels * unitsPerPixel);
    const float half = std::min(seen.w / 2 - edge, kMostHalfWidth);
    const float centreX = seen.x + seen.w / 2;
    l.left = centreX - half;
    l.right = centreX + half;
    const float top = seen.y + seen.h - edge;
    const float f = l.finger;

    Choice choice = kChoices[0];
    float room = 0, lowest = 0;
    for (const Choice& c : kChoices) {
        choice = c;
        // The message may reach into the edge's strip; the buttons may not.
        lowest = std::max(seen.y + edge, seen.y + 0.03f + kMessageHeight + c.gap);
        const float rows = c.oneRow ? f : 2 * f + c.gap;
        const float fixed = (c.title ? kTitleHeight : 0) + f + c.gap + 2 * f + c.gap + kPaletteRows * f + c.gap + rows;
        room = top - lowest - fixed;
        if (room >= kMostLines * f) break;
    }
    l.title = choice.title;
    l.oneButtonRow = choice.oneRow;
    l.boardWidth = std::min(kMostBoard, 2 * half);
    l.boardHeight = std::clamp(room, 0.0f, l.boardWidth);
    l.paletteStepX = 2 * half / kPaletteColumns;
    // What the board leaves over first makes the palette's cells square, then is shared above
    // and below the whole editor.
    float spare = std::max(0.0f, room - l.boardHeight);
    l.paletteStepY = f + std::clamp(l.paletteStepX - f, 0.0f, spare / kPaletteRows);
    spare -= (l.paletteStepY - f) * kPaletteRows;
    float y = top - spare / 2;
    if (l.title) {
        l.titleY = y - kTitleHeight / 2;
        y -= kTitleHeight;
    }
    l.topRowY = y - f / 2;
    y -= f + choice.gap;
    l.strip = f;
    l.boardTop = y - f;
    y = l.boardTop - l.boardHeight - f - choice.gap;
    l.paletteTile = std::min(l.paletteStepX, l.paletteStepY) - 0.12f;
    l.paletteY = y - l.paletteStepY / 2;
    y -= kPaletteRows * l.paletteStepY + choice.gap;
    l.toolsY = y - f / 2;
    l.actionsY = choice.oneRow ? l.toolsY : l.toolsY - f - choice.gap;
    y = l.actionsY - f / 2 - choice.gap;
    l.messageY = y - kMessageHeight / 2;
    l.messageWidth = 2 * half;
    return l;
}

}  // namespace editor_layout
