#pragma once
// Scratch copies made on the side of a drawing: what a renderer was doing (its target,
// clip, draw colour and mode) and how a texture was set to be copied, put back afterwards.
#include <SDL.h>

namespace platform::render {

// Whether the renderer draws with SDL's software routines and can draw into textures: the
// images made on the side to speed up its copies are made so.
inline bool SoftwareWithTargets(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

class KeepRendererState {
public:
    KeepRendererState(SDL_Renderer* renderer, SDL_Texture* texture)
        : renderer_(renderer), texture_(texture), target_(SDL_GetRenderTarget(renderer)) {
        clipped_ = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer, &clip_);
        SDL_GetRenderDrawColor(renderer, &r_, &g_, &b_, &a_);
        SDL_GetRenderDrawBlendMode(renderer, &drawMode_);
        SDL_GetTextureBlendMode(texture, &textureMode_);
        SDL_GetTextureColorMod(texture, &tr_, &tg_, &tb_);
        SDL_GetTextureAlphaMod(texture, &ta_);
    }
    ~KeepRendererState() {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
        SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
        SDL_SetRenderDrawBlendMode(renderer_, drawMode_);
        SDL_SetTextureBlendMode(texture_, textureMode_);
        SDL_SetTextureColorMod(texture_, tr_, tg_, tb_);
        SDL_SetTextureAlphaMod(texture_, ta_);
    }
    KeepRendererState(const KeepRendererState&) = delete;
    KeepRendererState& operator=(const KeepRendererState&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_Texture* target_;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
    Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0, tr_ = 255, tg_ = 255, tb_ = 255, ta_ = 255;
    SDL_BlendMode drawMode_ = SDL_BLENDMODE_NONE, textureMode_ = SDL_BLENDMODE_BLEND;
};

}  // namespace platform::render
