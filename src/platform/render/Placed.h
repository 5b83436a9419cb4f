#pragma once
// One sprite or label of a frame, placed on screen and ready to copy: the texture, where it
// goes, how it is turned and tinted, the pixels it can touch and the ones it hides.
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/render/PixelFacts.h"

namespace platform::render {

struct Placed {
    SDL_Texture* texture = nullptr;
    const PixelFacts* facts = nullptr;  // what the texture's pixels allow; null when unknown
    // Straight: the texture is copied pixel for pixel onto `place`, already turned. Otherwise
    // SDL stretches it onto `dst` and turns it by `angle` about `pivot` (the centre by default).
    bool straight = false;
    SDL_Rect place{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0;
    std::optional<SDL_FPoint> pivot;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};
    SDL_Rect bounds{0, 0, 0, 0};  // every pixel it may touch
    bool insideMaskOnly = false;

    // The screen pixels it covers with opaque colour, hiding what was drawn there before;
    // empty when it hides nothing for certain.
    SDL_Rect Hides() const;
};

// Copies a placed item into the renderer's target, changing only pixels inside `clip`
// (and, for an item shown inside masks only, inside `masks` too).
void DrawPlaced(SDL_Renderer* renderer, const Placed& item, const SDL_Rect& clip, const std::vector<SDL_Rect>& masks);

}  // namespace platform::render
