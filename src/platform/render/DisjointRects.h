#pragma once
// Splits overlapping screen rectangles into pieces that cover the same area without
// overlapping, so a sprite drawn once per piece is never blended twice in one place.
#include <vector>

#include <SDL_rect.h>

namespace platform::render {

std::vector<SDL_Rect> DisjointRects(const std::vector<SDL_Rect>& rects);

}  // namespace platform::render
