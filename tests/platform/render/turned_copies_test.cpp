// An image kept turned by a free angle and copied straight shows exactly the pixels SDL's
// own turning copy shows, wherever the copy lands (fractions of a pixel, off the left
// edge), mirrored or not, tinted and faded; it is kept only for an angle seen before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/render/TurnedCopies.h"

namespace turned_copies_test {

using platform::render::RendererPtr;
using platform::render::SurfacePtr;
using platform::render::TexturePtr;
using platform::render::TurnedCopies;

// Compares two ways to show a turned image, pixel by pixel, on small software targets. One target
// gets SDL's own turning copy; the other gets a straight copy of the image that TurnedCopies
// keeps. Find has to see an angle in one frame and again after EndFrame before it hands out an
// image, so the tests call Find, EndFrame and Find in that order. The later tests follow Count and
// Pixels to see when images are dropped or refused.
constexpr int kTarget = 64;

// The pitch is in bytes and may be larger than the width times four, so the row is found through a
// byte pointer before the cast to pixels. The surface must have 32 bits a pixel, and x and y must
// lie inside it.
Uint32& Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Every pixel its own colour and a see-through edge, so a pixel out of place or blended
// differently shows.
SurfacePtr Image(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            // Edge alpha runs from 40 to 40 + 7 * 19 = 173, so the border is see-through but never
            // fully invisible.
            const Uint32 alpha = edge ? 40 + 7 * ((x + y) % 20) : 255;
            Pixel(s.get(), x, y) = alpha << 24 | static_cast<Uint32>(x * 9 % 256) << 16 |
                                   static_cast<Uint32>(y * 13 % 256) << 8 | static_cast<Uint32>((x * y) % 256);
        }
    return s;
}

// A target with a pattern under the copy, so blending shows.
SurfacePtr Target() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, SDL_PIXELFORMAT_ARGB8888));
    // With 64 pixels a side the largest value is 63 * 4 = 252, so red and green each stay within
    // their own byte.
    for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x) Pixel(s.get(), x, y) = 0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | 0x80;
    return s;
}

struct Copy {
    SDL_Point size;
    SDL_FPoint at;  // where the copy goes; its size is the image's
    double angle;
    SDL_RendererFlip flip;
    SDL_Color tint;
};

// Whole 32 bit values are compared, so a difference in alpha counts as well as one in colour.
int PixelsApart(SDL_Surface* a, SDL_Surface* b) {
    int apart = 0;
    for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y)) ++apart;
    return apart;
}

TEST(TurnedCopies, AKeptTurnedImageCopiedStraightMatchesSdlsTurningCopy) {
    const Copy copies[] = {
        {{20, 20}, {20, 20}, -2.0, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {{21, 14}, {17.6f, 23.3f}, -5.0000001, SDL_FLIP_NONE, {255, 255, 255, 255}},
        {{16, 25}, {-6.7f, 30.5f}, 33.3, SDL_FLIP_HORIZONTAL, {255, 255, 255, 255}},
        {{18, 18}, {30, -4.2f}, 137, SDL_FLIP_VERTICAL, {107, 66, 38, 255}},
        {{22, 15}, {25.5f, 25.5f}, 301, SDL_FLIP_NONE, {255, 200, 100, 110}},
        {{9, 30}, {40.9f, 10}, 271.5, static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL),
         {255, 255, 255, 255}},
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y) + " angle " + std::to_string(c.angle) +
                     " flip " + std::to_string(c.flip) + " at " + std::to_string(c.at.x) + "," +
                     std::to_string(c.at.y));
        SurfacePtr image = Image(c.size.x, c.size.y);
        const SDL_FRect dst{c.at.x, c.at.y, static_cast<float>(c.size.x), static_cast<float>(c.size.y)};
        // Both targets start with the same pattern, so a difference at the end comes from the
        // copying.
        SurfacePtr sdl = Target(), ours = Target();
        for (SDL_Surface* target : {sdl.get(), ours.get()}) {
            // A texture belongs to the renderer that made it, so each target gets its own renderer
            // and its own texture.
            RendererPtr renderer(SDL_CreateSoftwareRenderer(target));
            SDL_Renderer* r = renderer.get();
            TexturePtr texture(SDL_CreateTextureFromSurface(r, image.get()));
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            SDL_SetTextureColorMod(texture.get(), c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(texture.get(), c.tint.a);
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            if (target == sdl.get()) {
                // With no centre given, SDL turns the image about the middle of dst. The angle is
                // in degrees, clockwise.
                SDL_RenderCopyExF(r, texture.get(), nullptr, &dst, c.angle, nullptr, c.flip);
            } else {
                TurnedCopies turned(r);
                auto alive = [](SDL_Texture*) { return true; };
                EXPECT_FALSE(turned.Find(texture.get(), dst, c.angle, c.flip)) << "kept at its first sight";
                // Ending the frame is what makes the next Find a second sight; another call within
                // the same frame would still find nothing.
                turned.EndFrame(alive);
                const std::optional<TurnedCopies::Turned> kept = turned.Find(texture.get(), dst, c.angle, c.flip);
                ASSERT_TRUE(kept && kept->texture);
                // A straight copy takes its tint and alpha from the texture being copied, so they
                // are set on the kept texture too.
                SDL_SetTextureColorMod(kept->texture, c.tint.r, c.tint.g, c.tint.b);
                SDL_SetTextureAlphaMod(kept->texture, c.tint.a);
                SDL_RenderCopy(r, kept->texture, nullptr, &kept->place);
            }
            // SDL queues drawing commands, so they are flushed to put the pixels on the surface
            // before it is compared.
            SDL_RenderFlush(r);
        }
        EXPECT_EQ(PixelsApart(sdl.get(), ours.get()), 0);
    }
}

// A software renderer with one square image to turn, and the images kept of it.
struct TurnedImage {
    explicit TurnedImage(int side)
        : target(Target()),
          renderer(SDL_CreateSoftwareRenderer(target.get())),
          image(Image(side, side)),
          texture(SDL_CreateTextureFromSurface(renderer.get(), image.get())),
          turned(renderer.get()) {}
    // Members are destroyed in reverse order, so the kept images and the texture go before the
    // renderer, and the renderer before the surface it draws on.
    SurfacePtr target;
    RendererPtr renderer;
    SurfacePtr image;
    TexturePtr texture;
    TurnedCopies turned;
};

TEST(TurnedCopies, ImagesOfAGoneTextureOrLongUnusedAreLetGo) {
    TurnedImage scene(12);
    SDL_Texture* texture = scene.texture.get();
    TurnedCopies& turned = scene.turned;
    const SDL_FRect dst{10, 10, 12, 12};
    bool textureAlive = true;
    auto alive = [&](SDL_Texture*) { return textureAlive; };
    turned.Find(texture, dst, 10, SDL_FLIP_NONE);
    EXPECT_FALSE(turned.Find(texture, dst, 10, SDL_FLIP_NONE)) << "a second sight in the same frame";
    turned.EndFrame(alive);
    ASSERT_TRUE(turned.Find(texture, dst, 10, SDL_FLIP_NONE));
    EXPECT_EQ(turned.Count(), 1u);
    // No Find is made during these 700 frames, so the image goes through lack of use while its
    // texture is still alive.
    for (int i = 0; i < 700; ++i) turned.EndFrame(alive);
    EXPECT_EQ(turned.Count(), 0u);

    turned.Find(texture, dst, 20, SDL_FLIP_NONE);
    turned.EndFrame(alive);
    ASSERT_TRUE(turned.Find(texture, dst, 20, SDL_FLIP_NONE));
    // The callback reads this flag by reference, so the texture counts as gone although it still
    // exists. One EndFrame is then enough to drop its image.
    textureAlive = false;
    turned.EndFrame(alive);
    EXPECT_EQ(turned.Count(), 0u);
}

// Many things turning by small steps do not fill memory with an image for every angle.
TEST(TurnedCopies, StopsKeepingImagesPastItsBudget) {
    TurnedImage scene(300);
    SDL_Texture* texture = scene.texture.get();
    TurnedCopies& turned = scene.turned;
    const SDL_FRect dst{0, 0, 300, 300};
    auto alive = [](SDL_Texture*) { return true; };
    // The first pass makes the angles known; the second, after EndFrame, asks for the images.
    for (int angle = 1; angle <= 60; ++angle) turned.Find(texture, dst, angle, SDL_FLIP_NONE);
    turned.EndFrame(alive);
    for (int angle = 1; angle <= 60; ++angle) turned.Find(texture, dst, angle, SDL_FLIP_NONE);
    EXPECT_GT(turned.Count(), 10u);
    EXPECT_LT(turned.Count(), 60u);
    // An upright image is 300 * 300 = 90000 pixels, but turned by 45 degrees its bounding box is
    // about 424 a side, nearly twice as many. Memory therefore depends on the angles as well as on
    // the count.
    EXPECT_LT(turned.Pixels(), 9 * 1024 * 1024);
}

}  // namespace turned_copies_test
