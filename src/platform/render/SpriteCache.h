#pragma once
// SVG sprites rasterised for one SDL renderer. Each sprite file is read once; its
// textures are made at the pixel size they are drawn at, so sprites stay crisp on any
// screen, and a texture nobody drew for a while is let go. A missing or broken file is
// logged once by file name and then simply has no texture. Textures are kept in the
// drawing surface's own pixel order, so copying one is a straight copy, and what their
// pixels allow (an opaque part, one colour throughout) is read once when they are made.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Vec.h"
#include "platform/render/PixelFacts.h"
#include "platform/render/QuarterTurn.h"
#include "platform/render/SdlHandles.h"

namespace platform {
class Templates;
}

namespace platform::render {

class SpriteCache {
public:
    SpriteCache(SDL_Renderer* renderer, Templates& templates);

    // The sprite's own size in SVG pixels, or nothing when it cannot be loaded.
    std::optional<Vec2> NaturalSize(const std::string& sprite);
    // A texture of the sprite rasterised to fit width × height pixels, or null. With
    // `nearbyWillDo`, an already made texture of this sprite within half to twice the size
    // is returned instead of rasterising anew: for sprites whose size changes every frame.
    // With a `turn`, the texture is the image already mirrored and turned (a quarter turn
    // makes it height × width).
    SDL_Texture* Texture(const std::string& sprite, int width, int height, bool nearbyWillDo = false,
                         QuarterTurn turn = {});
    // What the pixels of a texture made here allow; null for any other texture. A texture of
    // one see-through colour has no alpha of its own: it is drawn with the facts' alpha.
    const PixelFacts* Facts(SDL_Texture* texture) const;
    // Ends a frame: textures unused for `keepFrames` frames are released.
    void EndFrame(int keepFrames = 120);
    std::size_t TextureCount() const { return textures_.size(); }

private:
    struct Source {
        bool ok = false;
        bool drawn = false;  // rasterised once at least: its drawing is known to work
        std::vector<char> bytes;
        Vec2 natural;
    };
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    Source& Load(const std::string& sprite);
    // Logs the file as unreadable; the sprite has no size or texture from then on.
    static void Unreadable(Source& source, const std::string& file);
    SDL_Texture* Nearby(const std::string& sprite, int width, int height);

    SDL_Renderer* renderer_;
    Templates& templates_;
    std::map<std::string, Source> sources_;
    std::map<std::tuple<std::string, int, int, int>, Entry> textures_;  // sprite, width, height, turn code
    std::uint64_t frame_ = 0;
    std::unordered_map<SDL_Texture*, PixelFacts> facts_;
};

}  // namespace platform::render
