// SVG textures: made per pixel size, reused, stand-ins for resizing sprites, let go when
// unused.
#include "platform/support/RenderFixture.h"

#include "platform/render/SpriteCache.h"

namespace render_test {
namespace {

// Checks the sprite cache on a 64 by 64 software renderer, with SVG files written to a temporary
// asset folder. The tests ask for textures by name and pixel size and compare the returned
// pointers: the same pointer means reuse, another one a new texture. TextureCount then shows what
// is still held. The last test draws whole scenes instead and measures the ink in the picture.
class SpriteCacheTest : public ::testing::Test {
protected:
    SpriteCacheTest()
        : templates(assets.Root()),
          surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {
        assets.Write("sprites/red.svg", SolidSvg("#FF0000"));
        cache = std::make_unique<platform::render::SpriteCache>(renderer.get(), templates);
    }
    // The cache goes first because SDL destroys a renderer's textures along with the renderer, and
    // they must not be destroyed a second time.
    ~SpriteCacheTest() override { cache.reset(); }

    static SDL_Point SizeOf(SDL_Texture* t) {
        SDL_Point p{0, 0};
        SDL_QueryTexture(t, nullptr, nullptr, &p.x, &p.y);
        return p;
    }

    TempAssets assets;
    platform::Templates templates;
    platform::render::SurfacePtr surface;
    platform::render::RendererPtr renderer;
    std::unique_ptr<platform::render::SpriteCache> cache;
};

TEST_F(SpriteCacheTest, TexturesAreMadeAtTheAskedSizeAndReused) {
    SDL_Texture* a = cache->Texture("red", 40, 40);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(SizeOf(a).x, 40);
    EXPECT_EQ(cache->Texture("red", 40, 40), a);
    SDL_Texture* b = cache->Texture("red", 80, 80);
    EXPECT_NE(b, a);
    EXPECT_EQ(SizeOf(b).x, 80);
    EXPECT_EQ(cache->TextureCount(), 2u);
    EXPECT_EQ(cache->Texture("red", 0, 10), nullptr);
    EXPECT_EQ(cache->Texture("nowhere", 10, 10), nullptr);
}

TEST_F(SpriteCacheTest, ResizingSpritesBorrowATextureOfANearbySize) {
    SDL_Texture* base = cache->Texture("red", 100, 100);
    // 90 is 0.9 times and 190 is 1.9 times the 100 pixel texture, both within a factor of two, so
    // no second texture is made.
    EXPECT_EQ(cache->Texture("red", 90, 90, true), base);
    EXPECT_EQ(cache->Texture("red", 190, 190, true), base);
    EXPECT_EQ(cache->TextureCount(), 1u);
    // Beyond twice or half the size a texture of its own is made.
    SDL_Texture* far = cache->Texture("red", 30, 30, true);
    EXPECT_NE(far, base);
    EXPECT_EQ(SizeOf(far).x, 30);
    // The closest one is chosen.
    EXPECT_EQ(cache->Texture("red", 40, 40, true), far);
}

TEST_F(SpriteCacheTest, UnusedTexturesAreLetGo) {
    cache->Texture("red", 20, 20);
    cache->Texture("red", 30, 30);
    for (int frame = 0; frame < 5; ++frame) {
        // The 20 pixel texture is used in every frame and stays. The 30 pixel one was last asked
        // for before the loop, so it idles for longer than the 3 passed to EndFrame.
        cache->Texture("red", 20, 20);
        cache->EndFrame(3);
    }
    EXPECT_EQ(cache->TextureCount(), 1u);
    EXPECT_NE(cache->Texture("red", 20, 20), nullptr);
}

// A sprite's own size is read from its root element without drawing it, and comes out as
// the rasteriser would make it at its own size; the forms it cannot read are drawn to learn it.
TEST_F(SpriteCacheTest, NaturalSizeIsTheSizeTheRasteriserGivesTheFile) {
    const char* const sizes[][2] = {{"256", "128"},  {"332.8", "215.04"}, {"71.68", "0.4"}, {"100.0001", "99.999"},
                                    {"12.5px", "3"}, {"1331.2", "204.8"},  {"10mm", "2in"}, {"50%", "80"},
                                    {"2.5e2", "1E1"}};
    int file = 0;
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::string(w) + " x " + h);
        const std::string name = "sized" + std::to_string(++file);
        const std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\"\n     width=\"") + w +
                                "\" height=\"" + h + "\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></svg>";
        assets.Write("sprites/" + name + ".svg", svg);
        SDL_RWops* bytes = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        platform::render::SurfacePtr drawn(IMG_LoadSVG_RW(bytes));
        SDL_RWclose(bytes);
        ASSERT_NE(drawn, nullptr);
        const std::optional<platform::Vec2> natural = cache->NaturalSize(name);
        ASSERT_TRUE(natural.has_value());
        EXPECT_EQ(natural->x, static_cast<float>(drawn->w));
        EXPECT_EQ(natural->y, static_cast<float>(drawn->h));
    }
}

// A sprite made far larger than its own size is one colour throughout or not as its own-size
// image is: a see-through backdrop is kept as a small tile of its colour and alpha, art with
// anything else in it is made whole at the asked size.
TEST_F(SpriteCacheTest, AHugeSpriteOfOneColourIsMadeAsATileOfIt) {
    assets.Write("sprites/dim.svg", SolidSvg("#3B2A20\" fill-opacity=\"0.38"));
    assets.Write("sprites/dot.svg", Svg("<rect width=\"256\" height=\"256\" fill=\"#3B2A20\"/>"
                                        "<rect x=\"128\" y=\"128\" width=\"1\" height=\"1\" fill=\"#FFFFFF\"/>"));
    struct Case {
        const char* sprite;
        int width, height;
        bool uniform;
    };
    // The alpha the rasteriser gives it at a size drawn as it always was.
    const platform::render::PixelFacts* ordinary = cache->Facts(cache->Texture("dim", 900, 900));
    ASSERT_NE(ordinary, nullptr);
    ASSERT_TRUE(ordinary->uniform);
    for (const Case& c : {Case{"dim", 4800, 4800, true}, Case{"dim", 1100, 4000, true}, Case{"dot", 1200, 1200, false}}) {
        SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_Texture* texture = cache->Texture(c.sprite, c.width, c.height);
        ASSERT_NE(texture, nullptr);
        const platform::render::PixelFacts* facts = cache->Facts(texture);
        ASSERT_NE(facts, nullptr);
        EXPECT_EQ(facts->uniform, c.uniform);
        const SDL_Point size = SizeOf(texture);
        if (c.uniform) {
            EXPECT_EQ(facts->alpha, ordinary->alpha);
            EXPECT_LE(size.x, std::min(c.width, 2048));
            EXPECT_LE(size.y, std::min(c.height, 128));
        } else {
            EXPECT_EQ(size.x, c.width);
            EXPECT_EQ(size.y, c.height);
        }
    }
}

class ResizingSprite : public RenderTest {};

TEST_F(ResizingSprite, ShrinkingSpriteCoversItsCurrentSizeEveryFrame) {
    WriteSprite("red", SolidSvg("#FF0000"));
    auto& o = Sprite("Shrinking", "red");
    // The scale falls to 1.4, which is 0.47 of the starting 3.0 and so past the half size where a
    // borrowed texture stops serving, then holds still for three more frames.
    for (float scale : {3.0f, 2.6f, 2.2f, 1.8f, 1.4f, 1.4f, 1.4f, 1.4f}) {
        SCOPED_TRACE(scale);
        o.SetLocalScale({scale, scale, 1});
        auto shot = Draw();
        const auto ink = shot->InkAgainst(Background());
        EXPECT_NEAR(ink.right - ink.left + 1, scale * kPixelsPerUnit, 1.5);
        EXPECT_NEAR(ink.bottom - ink.top + 1, scale * kPixelsPerUnit, 1.5);
        EXPECT_EQ(shot->AtWorld(0, 0), kRed);
    }
}

}  // namespace
}  // namespace render_test
