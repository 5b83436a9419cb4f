#pragma once
// Labels are made in white and tinted when copied; on a software renderer a tinted copy
// goes through SDL's general blitter, several times slower than its plain blend. A label
// drawn in one colour is kept as an image already in that colour, copied by the plain
// blend (which rounds the smoothed edges of the letters a little differently).
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "platform/render/SdlHandles.h"

namespace platform::render {

class TintedTexts {
public:
    explicit TintedTexts(SDL_Renderer* renderer);

    // The white label image `source` in the colour `tint`, or null to tint it when copying
    // (another renderer than a software one, white, see-through). `text` names what the
    // image shows (the same name, the same pixels), so a texture made anew where an old
    // one was is never mistaken for it.
    SDL_Texture* Find(SDL_Texture* source, const std::string& text, SDL_Color tint);
    // Ends a frame: images unused for a few frames go (their label is likely gone).
    void EndFrame();
    std::size_t Count() const { return made_.size(); }

private:
    static constexpr std::uint64_t kKeepFrames = 60;
    using Key = std::tuple<std::string, Uint8, Uint8, Uint8>;
    struct Entry {
        SDL_Texture* source = nullptr;
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };
    TexturePtr Make(SDL_Texture* source, SDL_Color tint);

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::map<Key, Entry> made_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::render
