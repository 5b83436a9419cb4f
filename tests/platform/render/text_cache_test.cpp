// Text images: a label whose size changes every frame borrows an image of the same text made
// at the nearest size within half to twice its own.
#include "platform/support/RenderFixture.h"

#include "platform/render/TextCache.h"

namespace render_test {
namespace {

using platform::TextAlign;
using platform::render::FontFace;

// Runs a text cache on a software renderer that draws into a small memory surface, so no window is
// needed. The test fills the cache through Made, which returns the bare texture pointer, and then
// asks Nearby for other sizes. Comparing pointers shows that an existing image was lent rather
// than a new one made.
class TextCacheTest : public ::testing::Test {
protected:
    TextCacheTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          cache(std::make_unique<platform::render::TextCache>(renderer.get())) {}
    // Textures die with their SDL renderer, so the cache goes first; the renderer and then the
    // surface it draws into follow in reverse order of declaration.
    ~TextCacheTest() override { cache.reset(); }

    SDL_Texture* Made(const std::string& text, int size, bool bold = true, TextAlign align = TextAlign::Center,
                      FontFace face = FontFace::Latin) {
        auto image = cache->Image(text, size, bold, align, face);
        return image ? image->texture : nullptr;
    }

    platform::render::SurfacePtr surface;
    platform::render::RendererPtr renderer;
    std::unique_ptr<platform::render::TextCache> cache;
};

TEST_F(TextCacheTest, NearbyFindsTheNearestSizeOfTheSameText) {
    SDL_Texture* at20 = Made("Clear!", 20);
    SDL_Texture* at30 = Made("Clear!", 30);
    ASSERT_NE(at20, nullptr);
    ASSERT_NE(at30, nullptr);
    // Four decoys at size 25, each differing from the wanted label in one property: text, weight,
    // alignment or face. A lookup that ignored one would pick it for 24 or 26, being only one size
    // away.
    Made("Clear?", 25);
    Made("Clear!", 25, false);
    Made("Clear!", 25, true, TextAlign::Left);
    Made("Clear!", 25, true, TextAlign::Center, FontFace::Japanese);
    struct Case {
        int size;
        SDL_Texture* found;  // null: none
        int madeAt;
    };
    // Both limits are inclusive: 10 may borrow 20 and 60 may borrow 30, but 9 reaches only to 18
    // and 61 only down to 30.5. Between the two images the smaller distance wins, so 24 takes 20
    // and 26 takes 30.
    for (const Case& c : {Case{20, at20, 20}, Case{24, at20, 20}, Case{26, at30, 30}, Case{10, at20, 20},
                          Case{60, at30, 30}, Case{9, nullptr, 0}, Case{61, nullptr, 0}}) {
        const auto nearby = cache->Nearby("Clear!", c.size, true, TextAlign::Center, FontFace::Latin);
        ASSERT_EQ(nearby.has_value(), c.found != nullptr) << c.size;
        if (!nearby) continue;
        EXPECT_EQ(nearby->first.texture, c.found) << c.size;
        EXPECT_EQ(nearby->second, c.madeAt) << c.size;
    }
    // A text that is only the beginning of a cached one does not match.
    EXPECT_FALSE(cache->Nearby("Clear", 20, true, TextAlign::Center, FontFace::Latin));
}

}  // namespace
}  // namespace render_test
