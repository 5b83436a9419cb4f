#pragma once
// What drawing can take from a sprite's pixels, read once when its texture is made: the
// part that is fully opaque, which hides whatever is under it and is copied without
// blending, the part that shows at all, and whether the whole image is one colour, which
// looks the same however much of it is shown at whatever size.
#include <vector>

#include <SDL.h>

namespace platform::render {

struct PixelFacts {
    SDL_Rect core{0, 0, 0, 0};  // the largest rectangle of fully opaque pixels; empty when none
    // The smallest rectangle holding every pixel that is not wholly see-through: a copy of
    // the rest changes nothing (a thin bar across a cell is mostly air).
    SDL_Rect visible{0, 0, 0, 0};
    // Not opaque throughout: the visible part cut into pieces that do not overlap, the
    // opaque ones (the core first) to copy as they are, the others to blend.
    std::vector<SDL_Rect> solid, blended;
    bool opaque = false;        // every pixel is fully opaque (the core is the whole image)
    bool uniform = false;       // every pixel has the same colour and alpha
    Uint8 alpha = 255;          // when uniform: that alpha
};

// Reads the facts of a 32-bit surface that has an alpha channel; any other has no
// see-through pixel and is opaque whole (its colours are not compared).
PixelFacts ReadPixelFacts(SDL_Surface* surface);

// Whether every pixel of a 32-bit surface has the same colour and alpha (stops at the first
// that differs).
bool OneColour(SDL_Surface* surface);

}  // namespace platform::render
