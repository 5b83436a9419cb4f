#pragma once
// Sprites turned by whole quarter turns or mirrored (tiles on their side, studs along a
// frame) are made as textures already turned, so drawing one is a straight copy: SDL's
// own turning path makes and turns a copy of the image on every draw.
#include <optional>

#include <SDL.h>

#include "platform/render/SdlHandles.h"

namespace platform::render {

struct QuarterTurn {
    int quarters = 0;    // clockwise on screen, 0 to 3
    bool flipX = false;  // mirrored left to right before turning
    bool flipY = false;  // mirrored top to bottom before turning

    bool Upright() const { return quarters == 0 && !flipX && !flipY; }
    bool SwapsSides() const { return quarters % 2 == 1; }
    int Code() const { return quarters | (flipX ? 4 : 0) | (flipY ? 8 : 0); }
};

// The quarter turn that SDL's copy angle (clockwise degrees) and flip make, when the angle
// is a whole number of quarter turns; world rotations of 180 come back a hair off it.
std::optional<QuarterTurn> AsQuarterTurn(double angle, SDL_RendererFlip flip);

// A 32-bit surface mirrored and turned as `turn` says.
SurfacePtr TurnedSurface(SDL_Surface* source, QuarterTurn turn);

// Where SDL shows a texture copied to the whole-pixel rectangle `dst` turned this way about
// the rectangle's centre: the already turned texture copied straight there matches it.
SDL_Rect TurnedPlace(const SDL_Rect& dst, QuarterTurn turn);

}  // namespace platform::render
