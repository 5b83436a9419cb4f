#pragma once
// Text labels rendered to textures with SDL_ttf for one SDL renderer. Text is rendered in
// white and tinted when drawn, so a label that fades or changes colour reuses its texture.
// Fonts are opened per face, pixel size and weight; textures unused for a while are let go.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/TextLabel.h"
#include "platform/render/FontFinder.h"
#include "platform/render/SdlHandles.h"

namespace platform::render {

struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text's lines ('\n' separated) aligned within one block, or nothing when no font
    // is available or nothing can be rendered.
    std::optional<TextImage> Image(const std::string& text, int pixelSize, bool bold, TextAlign align,
                                   FontFace face);
    // An image of the same text already made at a size within half to twice `pixelSize`, the
    // nearest, with the size it was made at; nothing when there is none. For a label whose
    // size changes every frame (one that pops in): rendering it anew each frame costs more
    // than a frame has.
    std::optional<std::pair<TextImage, int>> Nearby(const std::string& text, int pixelSize, bool bold,
                                                    TextAlign align, FontFace face);
    // Ends a frame: textures and fonts unused for `keepFrames` frames are released.
    void EndFrame(int keepFrames = 120);

private:
    struct FontEntry {
        FontPtr font;
        std::uint64_t lastUsed = 0;
    };
    struct TextEntry {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* Font(FontFace face, int pixelSize, bool bold);
    const std::vector<char>* FontBytes(FontFace face);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    std::map<FontFace, std::optional<std::vector<char>>> fontBytes_;  // nullopt: none usable
    std::map<std::tuple<FontFace, int, bool>, FontEntry> fonts_;
    std::map<std::tuple<std::string, int, bool, TextAlign, FontFace>, TextEntry> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::render
