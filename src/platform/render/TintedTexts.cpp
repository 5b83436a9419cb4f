/*
 * Keeps a ready-coloured copy of a white label per text and colour, for software renderers. Find
 * looks the copy up, has Make draw it when missing, and stamps it with the current frame. EndFrame
 * advances that frame count and drops copies whose stamp is too old.
 */
#include "platform/render/TintedTexts.h"

#include "platform/render/KeepRendererState.h"

namespace platform::render {

TintedTexts::TintedTexts(SDL_Renderer* renderer) : renderer_(renderer), software_(SoftwareWithTargets(renderer)) {}

SDL_Texture* TintedTexts::Find(SDL_Texture* source, const std::string& text, SDL_Color tint) {
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    if (!software_ || source == nullptr || white || tint.a != 255) return nullptr;
    Entry& entry = made_[Key{text, tint.r, tint.g, tint.b}];
    // A changed source pointer makes the copy stale; a failed Make leaves a null texture, so the
    // next call tries again.
    if (entry.source != source || !entry.texture) {
        entry.source = source;
        entry.texture = Make(source, tint);
    }
    entry.lastUsed = frame_;
    return entry.texture.get();
}

void TintedTexts::EndFrame() {
    ++frame_;
    // With 60 frames kept, an entry last used in frame 10 survives at 70 and goes at 71.
    std::erase_if(made_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

// The white image copied unblended in the colour onto a clear image of its size: each
// pixel becomes the colour with the letter's own alpha.
TexturePtr TintedTexts::Make(SDL_Texture* source, SDL_Color tint) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    TexturePtr tinted(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!tinted) return nullptr;
    // Declared after `tinted`, so it is destroyed first on every later return.
    KeepRendererState keep(renderer_, source);
    if (SDL_SetRenderTarget(renderer_, tinted.get()) != 0) return nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, 255);
    if (SDL_RenderCopy(renderer_, source, nullptr, nullptr) != 0) return nullptr;
    // Drawn later, the clear pixels around the letters must let the background through.
    SDL_SetTextureBlendMode(tinted.get(), SDL_BLENDMODE_BLEND);
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &scale);
    SDL_SetTextureScaleMode(tinted.get(), scale);
    return tinted;
}

}  // namespace platform::render
