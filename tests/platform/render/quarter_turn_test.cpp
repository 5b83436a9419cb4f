// Textures turned ahead of time by quarter turns and mirrored, copied straight to their
// turned place, show exactly the pixels SDL's own turning copy shows; where the sides
// differ by an odd number of pixels, SDL's rounding may put its copy one pixel over.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/render/QuarterTurn.h"

namespace {

using platform::render::AsQuarterTurn;
using platform::render::QuarterTurn;
using platform::render::RendererPtr;
using platform::render::SurfacePtr;
using platform::render::TexturePtr;

constexpr int kTarget = 32;
constexpr Uint32 kBlank = 0xFF090909u;

// Every pixel a colour of its own, so any pixel out of place shows.
SurfacePtr Numbered(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                0xFF000000u | static_cast<Uint32>(x * 16) << 16 | static_cast<Uint32>(y * 16) << 8 | 0x40;
    return s;
}

// What a renderer leaves on a blank target after `draw`.
template <class Draw>
SurfacePtr Picture(Draw draw) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    SDL_FillRect(target.get(), nullptr, kBlank);
    draw(renderer.get());
    SDL_RenderFlush(renderer.get());
    return target;
}

TexturePtr Texture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Uint32 At(SDL_Surface* s, int x, int y) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return kBlank;
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Pixels of `a` that differ from `b` moved by (dx, dy).
int PixelsApart(SDL_Surface* a, SDL_Surface* b, int dx = 0, int dy = 0) {
    int apart = 0;
    for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x)
            if (At(a, x, y) != At(b, x - dx, y - dy)) ++apart;
    return apart;
}

// The fewest pixels apart with `b` moved by at most one pixel each way.
int PixelsApartWithinAPixel(SDL_Surface* a, SDL_Surface* b) {
    int fewest = kTarget * kTarget;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) fewest = std::min(fewest, PixelsApart(a, b, dx, dy));
    return fewest;
}

TEST(QuarterTurn, ATurnedTextureCopiedStraightMatchesSdlsTurningCopy) {
    const SDL_RendererFlip flips[] = {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL, SDL_FLIP_VERTICAL,
                                      static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL)};
    const SDL_Point sizes[] = {{6, 4}, {5, 3}, {4, 7}, {5, 5}, {8, 8}};
    for (SDL_Point size : sizes)
        for (double angle : {0.0, 90.0, 180.0, 270.0, -90.0, -180.0, -270.0, 450.0})
            for (SDL_RendererFlip flip : flips) {
                SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y) + " angle " + std::to_string(angle) +
                             " flip " + std::to_string(flip));
                SurfacePtr image = Numbered(size.x, size.y);
                const SDL_Rect dst{11, 9, size.x, size.y};
                SurfacePtr sdl = Picture([&](SDL_Renderer* r) {
                    TexturePtr t = Texture(r, image.get());
                    const SDL_FRect f{float(dst.x), float(dst.y), float(dst.w), float(dst.h)};
                    SDL_RenderCopyExF(r, t.get(), nullptr, &f, angle, nullptr, flip);
                    SDL_RenderFlush(r);
                });
                const std::optional<QuarterTurn> turn = AsQuarterTurn(angle, flip);
                ASSERT_TRUE(turn);
                SurfacePtr turned = platform::render::TurnedSurface(image.get(), *turn);
                ASSERT_TRUE(turned);
                SurfacePtr ours = Picture([&](SDL_Renderer* r) {
                    TexturePtr t = Texture(r, turned.get());
                    const SDL_Rect place = platform::render::TurnedPlace(dst, *turn);
                    SDL_RenderCopy(r, t.get(), nullptr, &place);
                    SDL_RenderFlush(r);
                });
                if (turn->SwapsSides() && (size.x - size.y) % 2 != 0)
                    EXPECT_EQ(PixelsApartWithinAPixel(sdl.get(), ours.get()), 0);
                else
                    EXPECT_EQ(PixelsApart(sdl.get(), ours.get()), 0);
            }
}

TEST(QuarterTurn, OnlyWholeQuarterTurnsCount) {
    EXPECT_EQ(AsQuarterTurn(-179.99998, SDL_FLIP_NONE)->quarters, 2);
    EXPECT_EQ(AsQuarterTurn(-90, SDL_FLIP_NONE)->quarters, 3);
    EXPECT_EQ(AsQuarterTurn(810, SDL_FLIP_NONE)->quarters, 1);
    EXPECT_TRUE(AsQuarterTurn(0, SDL_FLIP_HORIZONTAL)->flipX);
    EXPECT_FALSE(AsQuarterTurn(2, SDL_FLIP_NONE));
    EXPECT_FALSE(AsQuarterTurn(-45, SDL_FLIP_VERTICAL));
}

}  // namespace
