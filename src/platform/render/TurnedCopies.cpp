#include "platform/render/TurnedCopies.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/KeepRendererState.h"

namespace platform::render {

namespace {

// The scratch target cleared to `clear`, the source copied onto `dst` there by SDL itself,
// turned, in blend mode `mode` and colour `colour`; its pixels read back.
std::vector<Uint32> ScratchCopy(SDL_Renderer* renderer, SDL_Texture* scratch, int side, Uint32 clear,
                                SDL_Texture* source, SDL_BlendMode mode, Uint8 colour, const SDL_FRect& dst,
                                double angle, SDL_RendererFlip flip) {
    std::vector<Uint32> pixels;
    if (SDL_SetRenderTarget(renderer, scratch) != 0) return pixels;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, (clear >> 16) & 0xFF, (clear >> 8) & 0xFF, clear & 0xFF, clear >> 24);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, colour, colour, colour);
    SDL_SetTextureAlphaMod(source, 255);
    if (SDL_RenderCopyExF(renderer, source, nullptr, &dst, angle, nullptr, flip) != 0) return pixels;
    pixels.resize(static_cast<std::size_t>(side) * side);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), side * 4) != 0) pixels.clear();
    return pixels;
}

}  // namespace

TurnedCopies::TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer), software_(SoftwareWithTargets(renderer)) {}

std::optional<TurnedCopies::Turned> TurnedCopies::Find(SDL_Texture* source, const SDL_FRect& dst, double angle,
                                                       SDL_RendererFlip flip) {
    if (!software_ || source == nullptr) return std::nullopt;
    const Key key{source, angle, static_cast<int>(flip), dst.w, dst.h};
    auto made = made_.find(key);
    if (made == made_.end()) {
        auto seen = seen_.find(key);
        if (seen == seen_.end()) {
            seen_.emplace(key, frame_);
            return std::nullopt;
        }
        if (seen->second == frame_ || pixels_ >= kMostPixels) return std::nullopt;
        seen_.erase(seen);
        made = made_.emplace(key, Make(source, dst, angle, flip)).first;
        pixels_ += static_cast<long long>(made->second.w) * made->second.h;
    }
    Entry& entry = made->second;
    entry.lastUsed = frame_;
    if (!entry.made) return std::nullopt;  // SDL turns it as before
    // SDL's software copy drops the fractions of where a copy goes.
    const SDL_Rect place{static_cast<int>(dst.x) + entry.offset.x, static_cast<int>(dst.y) + entry.offset.y, entry.w,
                         entry.h};
    return Turned{entry.texture.get(), place};
}

// SDL turns a copy of the image and blends it where it goes. Its colours come out exactly
// when it is multiplied onto white (white stays what multiplies it), its alpha when it is
// blended in black onto nothing; the two together are the turned image itself.
TurnedCopies::Entry TurnedCopies::Make(SDL_Texture* source, const SDL_FRect& dst, double angle, SDL_RendererFlip flip) {
    Entry entry;
    entry.lastUsed = frame_;
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const int side = static_cast<int>(std::ceil(std::sqrt(dst.w * dst.w + dst.h * dst.h))) + 8;
    const int ox = (side - w) / 2, oy = (side - h) / 2;
    TexturePtr scratch(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side));
    if (!scratch) return entry;
    std::vector<Uint32> colours, alphas;
    {
        KeepRendererState keep(renderer_, source);
        const SDL_FRect at{static_cast<float>(ox), static_cast<float>(oy), dst.w, dst.h};
        colours = ScratchCopy(renderer_, scratch.get(), side, 0xFFFFFFFF, source, SDL_BLENDMODE_MOD, 255, at, angle, flip);
        alphas = ScratchCopy(renderer_, scratch.get(), side, 0x00000000, source, SDL_BLENDMODE_BLEND, 0, at, angle, flip);
    }
    if (colours.empty() || alphas.empty()) return entry;
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (alphas[y * side + x] >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    entry.made = true;
    if (right < 0) return entry;  // nothing shows
    entry.w = right - left + 1;
    entry.h = bottom - top + 1;
    entry.offset = {left - ox, top - oy};
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, entry.w, entry.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) {
        entry.made = false;
        return entry;
    }
    for (int y = 0; y < entry.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
        for (int x = 0; x < entry.w; ++x) {
            const std::size_t at = static_cast<std::size_t>(top + y) * side + left + x;
            row[x] = (alphas[at] & 0xFF000000u) | (colours[at] & 0x00FFFFFFu);
        }
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, image.get()));
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    else entry.made = false;
    return entry;
}

}  // namespace platform::render
