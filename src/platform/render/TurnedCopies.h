#pragma once
// Sprites turned by an angle that is not a quarter turn (a swinging dial, a tilted
// tool) kept turned, one image per angle, on a software renderer: SDL's software
// copy at an angle makes, turns and frees a copy of the whole image on every draw. The
// image kept is the very one SDL would have made for that copy, so drawing it straight
// changes no pixel. An angle is kept once it is drawn a second time; one seen only once
// (a tile in the middle of its turn) is drawn by SDL as before.
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include <SDL.h>

#include "platform/render/SdlHandles.h"

namespace platform::render {

class TurnedCopies {
public:
    explicit TurnedCopies(SDL_Renderer* renderer);

    struct Turned {
        SDL_Texture* texture = nullptr;  // null: the turned image shows no pixel
        SDL_Rect place{0, 0, 0, 0};      // where it is copied straight
    };
    // The texture as SDL would copy it onto `dst` turned by `angle` (clockwise degrees)
    // about the centre, flipped by `flip`: nothing until the same copy was asked for in an
    // earlier frame, or when the renderer is not a software one.
    std::optional<Turned> Find(SDL_Texture* source, const SDL_FRect& dst, double angle, SDL_RendererFlip flip);
    // Ends a frame: images unused for a while go, and so do all made from a texture
    // `alive` says is gone (a new texture could be made where it was).
    template <class Alive>
    void EndFrame(Alive alive) {
        ++frame_;
        for (auto it = made_.begin(); it != made_.end();) {
            const bool old = frame_ - it->second.lastUsed > kKeepFrames;
            if (!old && alive(std::get<0>(it->first))) {
                ++it;
                continue;
            }
            pixels_ -= static_cast<long long>(it->second.w) * it->second.h;
            it = made_.erase(it);
        }
        for (auto it = seen_.begin(); it != seen_.end();)
            it = frame_ - it->second > kKeepFrames || !alive(std::get<0>(it->first)) ? seen_.erase(it) : std::next(it);
    }
    std::size_t Count() const { return made_.size(); }
    long long Pixels() const { return pixels_; }

private:
    // The swinging circle comes back to an angle every few seconds.
    static constexpr std::uint64_t kKeepFrames = 600;
    // Past this many pixels kept (32 MB), no more images are made: a scene of many things
    // turning by small steps would otherwise keep an image for every angle of each.
    static constexpr long long kMostPixels = 8 * 1024 * 1024;
    using Key = std::tuple<SDL_Texture*, double, int, float, float>;  // source, angle, flip, drawn size
    struct Entry {
        bool made = false;  // false: it could not be made, and SDL turns it on every draw
        TexturePtr texture;
        SDL_Point offset{0, 0};  // from the copy's whole-pixel corner to the image's
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    Entry Make(SDL_Texture* source, const SDL_FRect& dst, double angle, SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::map<Key, Entry> made_;
    std::map<Key, std::uint64_t> seen_;  // asked for once, in that frame
    std::uint64_t frame_ = 0;
    long long pixels_ = 0;  // in the images kept
};

}  // namespace platform::render
