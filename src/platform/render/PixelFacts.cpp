#include "platform/render/PixelFacts.h"

#include "platform/render/DisjointRects.h"

#include <algorithm>
#include <vector>

namespace platform::render {

namespace {

const Uint32* Row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
}

// The largest rectangle of opaque pixels within `area`, row by row: each column's run of
// opaque pixels ending in the row is a bar, and the widest-by-tallest box under the bars is
// found with a stack of rising bars, so the area is read once.
SDL_Rect LargestOpaqueRect(const SDL_Surface* surface, Uint32 alphaMask, const SDL_Rect& area) {
    const int w = area.w;
    if (w <= 0 || area.h <= 0) return {0, 0, 0, 0};
    std::vector<int> run(w + 1, 0);  // the extra column of height 0 empties the stack
    std::vector<int> stack;
    stack.reserve(w + 1);
    SDL_Rect best{0, 0, 0, 0};
    long long bestArea = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* row = Row(surface, y) + area.x;
        for (int x = 0; x < w; ++x) run[x] = (row[x] & alphaMask) == alphaMask ? run[x] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            while (!stack.empty() && run[stack.back()] >= run[x]) {
                const int height = run[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long long boxArea = static_cast<long long>(height) * (x - left);
                if (boxArea > bestArea) {
                    bestArea = boxArea;
                    best = {area.x + left, y - height + 1, x - left, height};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// The image cut for copying: the core and the largest opaque parts of the bands around it
// (a panel's frame, a tile's flat sides) copied as they are, the rest of what shows blended.
// A part so small that one more copy costs more than blending it is blended.
void CutForCopying(const SDL_Surface* surface, Uint32 alphaMask, PixelFacts& facts) {
    constexpr long long kSmallestCore = 64 * 64, kSmallestBandPart = 32 * 32;
    const SDL_Rect& v = facts.visible;
    const SDL_Rect& core = facts.core;
    if (Area(core) >= kSmallestCore) {
        facts.solid.push_back(core);
        const int right = core.x + core.w, bottom = core.y + core.h;
        const SDL_Rect bands[] = {{v.x, v.y, v.w, core.y - v.y},
                                  {v.x, bottom, v.w, v.y + v.h - bottom},
                                  {v.x, core.y, core.x - v.x, core.h},
                                  {right, core.y, v.x + v.w - right, core.h}};
        for (const SDL_Rect& band : bands) {
            const SDL_Rect part = LargestOpaqueRect(surface, alphaMask, band);
            if (Area(part) >= kSmallestBandPart) facts.solid.push_back(part);
        }
    }
    facts.blended = Uncovered(v, facts.solid, 64);
}

// The bounding box of the pixels whose alpha is not zero.
SDL_Rect VisibleRect(const SDL_Surface* surface, Uint32 alphaMask) {
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] & alphaMask) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

PixelFacts ReadPixelFacts(SDL_Surface* surface) {
    PixelFacts facts;
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return facts;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (surface->format->Amask == 0) {
        facts.core = whole;
        facts.visible = whole;
        facts.opaque = true;
        return facts;
    }
    if (surface->format->BytesPerPixel != 4) {
        facts.visible = whole;
        return facts;
    }
    if (OneColour(surface)) {
        const Uint32 pixel = Row(surface, 0)[0];
        Uint8 r, g, b;
        SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &facts.alpha);
        facts.uniform = true;
        facts.opaque = facts.alpha == 255;
        if (facts.opaque) facts.core = whole;
        if (facts.alpha > 0) facts.visible = whole;
        return facts;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        facts.visible = whole;
        return facts;
    }
    facts.core = LargestOpaqueRect(surface, surface->format->Amask, whole);
    facts.visible = VisibleRect(surface, surface->format->Amask);
    facts.opaque = facts.core.w == whole.w && facts.core.h == whole.h;
    if (!facts.opaque) CutForCopying(surface, surface->format->Amask, facts);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return facts;
}

bool OneColour(SDL_Surface* surface) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0 || surface->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const Uint32 first = Row(surface, 0)[0];
    bool same = true;
    for (int y = 0; y < surface->h && same; ++y) {
        const Uint32* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] != first) {
                same = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return same;
}

}  // namespace platform::render
