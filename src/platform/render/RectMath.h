#pragma once
// Whole-pixel rectangle arithmetic the drawing code shares.
#include <SDL_rect.h>

namespace platform::render {

inline bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// The overlap of two rectangles; empty when they do not meet.
inline SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

inline SDL_Rect Moved(SDL_Rect r, int dx, int dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

}  // namespace platform::render
