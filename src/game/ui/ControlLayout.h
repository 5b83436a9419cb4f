#pragma once
// Where the round controls of play stand: undo, hint, the roll preview, the gear, and on a
// tall screen a second roll button within the thumb's reach. A place depends only on the
// screen's shape, never on the level, so a control is where the player's finger left it.
//
// Sizes are in world units for the narrowest phone played: the picture always shows the
// design's 5.625 units across, so on a 360-pixel-wide screen one unit is 64 pixels and a
// finger's 48 pixels are 0.75 units, the 12 pixels kept clear of an edge 0.1875.
#include "platform/Vec.h"

namespace control_layout {

constexpr float kFingerUnits = 0.75f;
constexpr float kEdgeUnits = 0.1875f;

struct Place {
    platform::Vec2 at;    // world
    float tapRadius = 0;  // the pointer circle, which may be larger than the drawn disc
    float disc = 0;       // the drawn disc's diameter
};

struct Layout {
    // A tall screen has room below the board and above the banner: the controls stand in a
    // row there and the second roll button between them. Otherwise they stand beside the
    // board, where the width allows smaller circles only, and there is no second roll button.
    bool thumbRow = false;
    Place undo, hint, preview, gear, rollPad;
};

// The layout for the picture the camera shows (`seen`, the visible world rectangle).
Layout For(const platform::Rect& seen);

// How the camera frames a portrait screen taller than the design (whose 10 units of height,
// centred on the world's origin, the camera shows at first): at least as high as the screen's
// shape allows at the design's width, and high enough for the thumb row below the playfield
// with the design's top edge still in view. A screen not tall enough for the row with the
// picture centred sees a picture a little smaller than the design's width allows, moved up.
struct Framing {
    float halfHeight;
    float centreY;
};
Framing FramingForThumbRow(float halfHeightOfShape);

}  // namespace control_layout
