#pragma once
// Whole-pixel rectangle arithmetic the drawing code shares.
#include <SDL_rect.h>

namespace platform::render {

inline bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// The overlap of two rectangles; empty when they do not meet. Worked out here rather than by
// SDL: the drawing takes every piece of every item against every cover, too often for a call
// into a library.
inline SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = a.x > b.x ? a.x : b.x, top = a.y > b.y ? a.y : b.y;
    const int right = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    const int bottom = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    if (Empty(a) || Empty(b) || right <= left || bottom <= top) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}

inline SDL_Rect Moved(SDL_Rect r, int dx, int dy) {
    r.x += dx;
    r.y += dy;
    return r;
}

}  // namespace platform::render
