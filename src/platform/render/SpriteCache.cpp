#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/render/FileBytes.h"
#include "platform/text/ParseNumber.h"
#include "platform/Templates.h"

namespace platform::render {

namespace {

// The largest tile a one-colour sprite is kept as: a megabyte, rows as wide as most screens.
constexpr SDL_Point kUniformTile{2048, 128};

SurfacePtr Rasterise(const std::vector<char>& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) return nullptr;
    // Only hand the rasteriser what looks like SVG: it leaks what it cannot parse.
    if (!IMG_isSVG(rw)) {
        SDL_RWclose(rw);
        SDL_SetError("not an SVG file");
        return nullptr;
    }
    SurfacePtr surface(width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    return surface;
}

// A sprite to be made far larger than its own size (a backdrop dimming the whole screen,
// larger than the screen so that it covers it turned or moved) is first rasterised at its own
// size. When that is one colour throughout, the sprite is too at any size: it is made as a
// tile of that colour at once, instead of rasterising millions of pixels only to find them
// all the same and keep a tile of them. Null for any other sprite.
SurfacePtr OneColourTile(const std::vector<char>& bytes, Vec2 natural, int width, int height) {
    constexpr long long kLargeRaster = 1024 * 1024;
    const long long asked = static_cast<long long>(width) * height;
    if (asked <= kLargeRaster || static_cast<long long>(natural.x * natural.y) * 16 > asked) return nullptr;
    SurfacePtr small = Rasterise(bytes, 0, 0);
    if (!small || !OneColour(small.get())) return nullptr;
    if (SDL_MUSTLOCK(small.get()) && SDL_LockSurface(small.get()) != 0) return nullptr;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*static_cast<const Uint32*>(small->pixels), small->format, &r, &g, &b, &a);
    if (SDL_MUSTLOCK(small.get())) SDL_UnlockSurface(small.get());
    SurfacePtr tile(SDL_CreateRGBSurfaceWithFormat(0, std::min(width, kUniformTile.x), std::min(height, kUniformTile.y),
                                                   32, SDL_PIXELFORMAT_ARGB8888));
    if (!tile || SDL_FillRect(tile.get(), nullptr, SDL_MapRGBA(tile->format, r, g, b, a)) != 0) return nullptr;
    return tile;
}

// The rasterised image in the drawing surfaces' pixel order, ARGB8888. The rasteriser's
// order, ABGR8888, differs only in where red and blue sit: they are swapped where they are,
// and the same pixels are read as ARGB8888 through a second surface, which `raster` must
// outlive. A new image for a screen-sized background costs more in fresh memory than the
// swap itself.
SurfacePtr InScreenOrder(SDL_Surface* raster) {
    if (raster->format->format != SDL_PIXELFORMAT_ABGR8888 || SDL_MUSTLOCK(raster))
        return SurfacePtr(SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0));
    for (int y = 0; y < raster->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(raster->pixels) + y * raster->pitch);
        for (int x = 0; x < raster->w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(raster->pixels, raster->w, raster->h, 32, raster->pitch,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

// The size an attribute of the root <svg> element gives in pixels, when it is a plain number
// of them ("256", "332.8", "2.5e2" or "256px"): the rasteriser reads it as a float and makes
// the image that many pixels rounded up. Other forms (units, percentages) are left to the
// rasteriser.
std::optional<int> PlainPixels(std::string_view tag, std::string_view name) {
    std::string key(name);
    key += "=\"";
    // The attribute itself, set apart by white space (a line break as often as a space), not
    // one whose name ends the same ("stroke-width").
    std::size_t at = tag.find(key);
    while (at != std::string_view::npos && (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0))
        at = tag.find(key, at + 1);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view value = tag.substr(at + key.size());
    value = value.substr(0, value.find('"'));
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // At most a size whose rounding up an int holds; anything larger is the rasteriser's to refuse.
    const std::optional<float> pixels = ParseNumber<float>(value, 0, 1e9f);
    if (!pixels) return std::nullopt;
    const int whole = static_cast<int>(std::ceil(*pixels));
    return whole > 0 ? std::optional<int>(whole) : std::nullopt;
}

// The size an SVG file's image has, read from its root element without drawing it.
std::optional<Vec2> DeclaredSize(const std::vector<char>& bytes) {
    const std::string_view text(bytes.data(), bytes.size());
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view tag = text.substr(start, end - start);
    const auto w = PlainPixels(tag, "width"), h = PlainPixels(tag, "height");
    if (!w || !h) return std::nullopt;
    return Vec2{static_cast<float>(*w), static_cast<float>(*h)};
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, Templates& templates)
    : renderer_(renderer), templates_(templates) {}

SpriteCache::Source& SpriteCache::Load(const std::string& sprite) {
    auto found = sources_.find(sprite);
    if (found != sources_.end()) return found->second;
    Source& source = sources_[sprite];
    const std::string file = templates_.SpriteFile(sprite);
    source.bytes = ReadFileBytes(file);
    if (source.bytes.empty()) {
        Log::Error("sprite missing: " + file);
        return source;
    }
    // The file's own size decides the sprite's default world size. Written on its root
    // element, it is read from there, and the drawing is first rasterised when it is drawn,
    // at its drawn size; otherwise the file is rasterised once at its own size to learn it.
    if (const std::optional<Vec2> declared = DeclaredSize(source.bytes)) {
        source.ok = true;
        source.natural = *declared;
        return source;
    }
    SurfacePtr check = Rasterise(source.bytes, 0, 0);
    if (!check || check->w <= 0 || check->h <= 0) {
        Unreadable(source, file);
        return source;
    }
    source.ok = true;
    source.drawn = true;
    source.natural = Vec2{static_cast<float>(check->w), static_cast<float>(check->h)};
    return source;
}

void SpriteCache::Unreadable(Source& source, const std::string& file) {
    Log::Error("sprite unreadable: " + file + " (" + SDL_GetError() + ")");
    source.ok = false;
    source.bytes.clear();
}

std::optional<Vec2> SpriteCache::NaturalSize(const std::string& sprite) {
    const Source& source = Load(sprite);
    if (!source.ok) return std::nullopt;
    return source.natural;
}

SDL_Texture* SpriteCache::Nearby(const std::string& sprite, int width, int height) {
    Entry* best = nullptr;
    double bestDistance = 0;
    for (auto it = textures_.lower_bound(std::make_tuple(sprite, 0, 0, 0));
         it != textures_.end() && std::get<0>(it->first) == sprite; ++it) {
        if (!it->second.texture || std::get<3>(it->first) != 0) continue;
        const double ratio = static_cast<double>(std::get<1>(it->first)) / width;
        const double distance = std::fabs(std::log(ratio));
        if (ratio < 0.5 || ratio > 2.0 || (best != nullptr && distance >= bestDistance)) continue;
        best = &it->second;
        bestDistance = distance;
    }
    if (best == nullptr) return nullptr;
    best->lastUsed = frame_;
    return best->texture.get();
}

SDL_Texture* SpriteCache::Texture(const std::string& sprite, int width, int height, bool nearbyWillDo,
                                  QuarterTurn turn) {
    if (width <= 0 || height <= 0) return nullptr;
    const auto key = std::make_tuple(sprite, width, height, turn.Code());
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    if (nearbyWillDo && turn.Upright()) {
        if (SDL_Texture* nearby = Nearby(sprite, width, height)) return nearby;
    }
    Source& source = Load(sprite);
    if (!source.ok) return nullptr;
    // A size that cannot be made is remembered as such, so it is not retried every frame.
    TexturePtr texture;
    SurfacePtr surface = OneColourTile(source.bytes, source.natural, width, height);
    if (!surface) surface = Rasterise(source.bytes, width, height);
    // A file that was never drawn and cannot be is unreadable, whatever size it claims.
    if (!source.drawn) {
        if (!surface) {
            Unreadable(source, templates_.SpriteFile(sprite));
            return nullptr;
        }
        source.drawn = true;
    }
    // The drawing surfaces are ARGB8888: a texture in the same order is copied and
    // blended by SDL's fast paths instead of being converted pixel by pixel on every draw.
    SurfacePtr raster;
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        raster = std::move(surface);
        surface = InScreenOrder(raster.get());
    }
    // Art of another shape than asked is rasterised as large as fits; stretched to the asked
    // size once here, as the renderer would stretch it on every draw. Art of one colour is
    // the same however it is stretched, and is left small.
    if (surface && (surface->w != width || surface->h != height) && !OneColour(surface.get())) {
        SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (stretched && SDL_SoftStretchLinear(surface.get(), nullptr, stretched.get(), nullptr) == 0)
            surface = std::move(stretched);
    }
    if (surface && !turn.Upright()) surface = TurnedSurface(surface.get(), turn);
    const PixelFacts facts = ReadPixelFacts(surface.get());
    // A see-through colour throughout (a backdrop that dims the screen) is kept without its
    // alpha and given it when drawn: SDL blends a whole image by one alpha three times as
    // fast as pixel by pixel.
    // One colour throughout is drawn as copies of a small tile of it side by side, which stays
    // in the processor's cache where a screen-sized image would be read from memory each time.
    if (surface && facts.uniform) {
        const Uint32 format = facts.opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        SurfacePtr tile(SDL_CreateRGBSurfaceWithFormat(0, std::min(surface->w, kUniformTile.x),
                                                       std::min(surface->h, kUniformTile.y), 32, format));
        if (tile) {
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surface.get(), nullptr, tile.get(), nullptr);
            surface = std::move(tile);
        }
    }
    if (surface) {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (texture) {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            facts_[texture.get()] = facts;
        }
    }
    SDL_Texture* raw = texture.get();
    textures_[key] = Entry{std::move(texture), frame_};
    return raw;
}

const PixelFacts* SpriteCache::Facts(SDL_Texture* texture) const {
    auto found = facts_.find(texture);
    return found == facts_.end() ? nullptr : &found->second;
}

void SpriteCache::EndFrame(int keepFrames) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
            facts_.erase(it->second.texture.get());
            it = textures_.erase(it);
        }
        else
            ++it;
    }
    ++frame_;
}

}  // namespace platform::render
