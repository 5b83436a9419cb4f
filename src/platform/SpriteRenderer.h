#pragma once
// Draws one sprite (an SVG file under assets/sprites) centred on its object. The sprite's
// world size comes from the SVG's own size at 256 pixels per world unit, unless `size` is set.
#include <string>

#include "platform/Vec.h"

namespace platform {

enum class MaskInteraction { None, VisibleInsideMask };

struct SpriteRenderer {
    std::string sprite;          // path under assets/sprites without extension, e.g. "tile_wood"
    int sortingOrder = 0;        // higher draws later (on top)
    MaskInteraction mask = MaskInteraction::None;
    Color tint;                  // multiplies the sprite's colours and alpha
    Vec2 size{0, 0};             // world size before the object's scale; 0 = from the SVG
    bool enabled = true;
    // Drawn on top of the object's own turn and width, and nothing else: an animation that
    // shows a change the object's body has already made in one step.
    float drawTurn = 0;          // degrees, counter-clockwise
    float drawWidth = 1;         // horizontal factor; below 0 draws mirrored
    // Moves only to look alive (a swing that never ends): drawn like any sprite, but its
    // changes alone do not keep a host that can rest (a browser page) drawing.
    bool ambient = false;
    friend bool operator==(const SpriteRenderer&, const SpriteRenderer&) = default;
};

// A mask area: sprites with VisibleInsideMask are drawn only inside some mask's rectangle.
struct SpriteMask {
    Vec2 size{1, 1};             // world size before the object's scale, centred on the object
    Vec2 offset{0, 0};
};

}  // namespace platform
