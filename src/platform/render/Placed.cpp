#include "platform/render/Placed.h"

#include <algorithm>

#include "platform/render/RectMath.h"

namespace platform::render {

namespace {


// The whole pixels SDL's software renderer gives a copy to `r`: it drops the fractions.
SDL_Rect Truncated(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

bool Solid(const Placed& item) { return item.facts != nullptr && item.tint.a == 255; }

// One colour throughout, upright: however it is stretched, each pixel it covers gets that
// colour, so it is copied unstretched instead (SDL stretches into a scratch image of the
// whole stretched size, which for a backdrop reaching far past the screen is huge).
bool UniformUpright(const Placed& item) {
    return !item.straight && item.facts != nullptr && item.facts->uniform && item.angle == 0 && !item.pivot;
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode mode, const SDL_Rect& src, const SDL_Rect& dst,
          const SDL_Rect& clip) {
    if (src.w <= 0 || src.h <= 0 || !SDL_HasIntersection(&dst, &clip)) return;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopy(renderer, texture, &src, &dst);
}

// Pixel for pixel: the opaque parts need no blending, only the rest of what shows does.
void CopyStraight(SDL_Renderer* renderer, const Placed& item, const SDL_Rect& clip) {
    const SDL_Rect whole{0, 0, item.place.w, item.place.h};
    const auto copy = [&](SDL_BlendMode mode, const SDL_Rect& part) {
        Copy(renderer, item.texture, mode, part, Moved(part, item.place.x, item.place.y), clip);
    };
    if (Solid(item) && item.facts->opaque) return copy(SDL_BLENDMODE_NONE, whole);
    if (!Solid(item) || item.facts->uniform) return copy(SDL_BLENDMODE_BLEND, item.facts ? item.facts->visible : whole);
    for (const SDL_Rect& part : item.facts->solid) copy(SDL_BLENDMODE_NONE, part);
    for (const SDL_Rect& part : item.facts->blended) copy(SDL_BLENDMODE_BLEND, part);
}

// Copies of the texture side by side over the part of its stretched rectangle in `clip`.
void CopyUniform(SDL_Renderer* renderer, const Placed& item, const SDL_Rect& clip) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(item.texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    const SDL_Rect stretched = Truncated(item.dst);
    SDL_Rect area;
    if (!SDL_IntersectRect(&stretched, &clip, &area)) return;
    const SDL_BlendMode mode = Solid(item) && item.facts->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    for (int y = area.y; y < area.y + area.h; y += th)
        for (int x = area.x; x < area.x + area.w; x += tw) {
            const SDL_Rect dst{x, y, std::min(tw, area.x + area.w - x), std::min(th, area.y + area.h - y)};
            Copy(renderer, item.texture, mode, {0, 0, dst.w, dst.h}, dst, clip);
        }
}

void CopyWithin(SDL_Renderer* renderer, const Placed& item, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer, &clip);
    if (item.straight) return CopyStraight(renderer, item, clip);
    if (UniformUpright(item)) return CopyUniform(renderer, item, clip);
    // Opaque art shown whole and upright covers what is under it: a straight copy. Turned,
    // its corners would let the background through.
    const bool covers = Solid(item) && item.facts->opaque && item.angle == 0;
    SDL_SetTextureBlendMode(item.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer, item.texture, nullptr, &item.dst, item.angle, item.pivot ? &*item.pivot : nullptr,
                      item.flip);
}

}  // namespace

SDL_Rect Placed::Hides() const {
    if (insideMaskOnly || !Solid(*this)) return {0, 0, 0, 0};
    if (straight) return facts->core.w > 0 ? Moved(facts->core, place.x, place.y) : SDL_Rect{0, 0, 0, 0};
    if (UniformUpright(*this) && facts->opaque) return Truncated(dst);
    return {0, 0, 0, 0};
}

void DrawPlaced(SDL_Renderer* renderer, const Placed& item, const SDL_Rect& clip, const std::vector<SDL_Rect>& masks) {
    // A texture of one see-through colour carries its alpha in the facts, not its pixels.
    const int alpha = item.facts && item.facts->uniform ? item.tint.a * item.facts->alpha / 255 : item.tint.a;
    SDL_SetTextureColorMod(item.texture, item.tint.r, item.tint.g, item.tint.b);
    SDL_SetTextureAlphaMod(item.texture, static_cast<Uint8>(alpha));
    if (!item.insideMaskOnly) return CopyWithin(renderer, item, clip);
    for (const SDL_Rect& mask : masks) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&mask, &clip, &inside) && SDL_HasIntersection(&inside, &item.bounds))
            CopyWithin(renderer, item, inside);
    }
}

}  // namespace platform::render
