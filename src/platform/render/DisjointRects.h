#pragma once
// Screen rectangles as pieces: overlapping ones split so they cover the same area without
// overlapping, so a sprite drawn once per piece is never blended twice in one place; and an
// area with covered parts taken out, so nothing is drawn where it would be hidden.
#include <cstddef>
#include <vector>

#include <SDL_rect.h>

namespace platform::render {

std::vector<SDL_Rect> DisjointRects(const std::vector<SDL_Rect>& rects);

// Pieces, not overlapping, covering every pixel of `area` outside all of `covers`. Once
// there are more than `maxPieces`, the covers left are not taken out: the pieces then
// still cover every uncovered pixel, and some covered ones too.
std::vector<SDL_Rect> Uncovered(const SDL_Rect& area, const std::vector<SDL_Rect>& covers, std::size_t maxPieces);

}  // namespace platform::render
