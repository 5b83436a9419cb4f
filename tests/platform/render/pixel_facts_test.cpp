// What a sprite's pixels allow, read when its texture is made: the pieces an image is cut
// into for copying hold every pixel that shows exactly once, the ones copied unblended are
// opaque throughout, and a frame's opaque sides are copied unblended too, not only its core.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/PixelFacts.h"
#include "platform/render/SdlHandles.h"

namespace pixel_facts_test {
namespace {

using platform::render::PixelFacts;
using platform::render::SurfacePtr;

// An image whose alpha at each pixel `alpha` gives.
SurfacePtr Image(int w, int h, const std::function<Uint8(int, int)>& alpha) {
    // The pitch counts bytes and may exceed four times the width, so each row is found in bytes
    // before it is read as 32-bit pixels. Red follows x, which makes neighbouring columns differ.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                static_cast<Uint32>(alpha(x, y)) << 24 | static_cast<Uint32>(x % 256) << 16 | 0x3070;
    return s;
}

// Right only for ARGB8888 surfaces such as Image makes, where alpha is the top byte.
Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24;
}

// SDL_PointInRect leaves out the right and bottom edges, so pieces that merely touch never both
// count the same pixel.
int PiecesHolding(const std::vector<SDL_Rect>& pieces, int x, int y) {
    int n = 0;
    const SDL_Point p{x, y};
    for (const SDL_Rect& r : pieces) n += SDL_PointInRect(&p, &r) ? 1 : 0;
    return n;
}

struct Shape {
    const char* name;
    int w, h;
    std::function<Uint8(int, int)> alpha;
};

// A panel: a clear margin, a see-through shadow below and right, rounded corners, an opaque
// frame and face.
constexpr int kPanelW = 400, kPanelH = 300;
Uint8 Panel(int x, int y) {
    if (x < 6 || y < 4 || x >= kPanelW - 6 || y >= kPanelH - 6) return 0;
    if (x >= kPanelW - 14 || y >= kPanelH - 14) return 90;
    const int right = kPanelW - 44, bottom = kPanelH - 44;
    // Distances past an inner rectangle from (30, 30) to (356, 256), zero within it. Up to 24 the
    // pixel is opaque, up to 26 half clear, and beyond that clear. At (10, 10) both are 20, and
    // 800 exceeds 26 × 26 = 676, so the corner is clear; at (6, 150) they are 24 and 0, so the
    // left side is opaque.
    const int cx = x < 30 ? 30 - x : x > right ? x - right : 0, cy = y < 30 ? 30 - y : y > bottom ? y - bottom : 0;
    if (cx * cx + cy * cy > 24 * 24) return cx * cx + cy * cy > 26 * 26 ? 0 : 128;
    return 255;
}

class PixelFactsCut : public ::testing::TestWithParam<Shape> {};

TEST_P(PixelFactsCut, PiecesHoldEveryShownPixelOnceAndTheUnblendedOnesAreOpaque) {
    const Shape& shape = GetParam();
    SurfacePtr image = Image(shape.w, shape.h, shape.alpha);
    const PixelFacts facts = platform::render::ReadPixelFacts(image.get());
    ASSERT_FALSE(facts.opaque);
    // Both lists are joined so that an overlap between a solid and a blended piece is caught as
    // well as one within a list.
    std::vector<SDL_Rect> all = facts.solid;
    all.insert(all.end(), facts.blended.begin(), facts.blended.end());
    for (int y = 0; y < shape.h; ++y)
        for (int x = 0; x < shape.w; ++x) {
            const Uint8 a = AlphaAt(image.get(), x, y);
            const int holding = PiecesHolding(all, x, y);
            if (a > 0) {
                // ASSERT ends the test at the first wrong pixel; the panel alone has 120,000 to
                // report otherwise.
                ASSERT_EQ(holding, 1) << x << "," << y;
            } else {
                // A clear pixel may fall inside a blended piece, where copying it changes nothing,
                // but the check below keeps it out of the solid ones.
                ASSERT_LE(holding, 1) << x << "," << y;
            }
            if (PiecesHolding(facts.solid, x, y) > 0) {
                ASSERT_EQ(a, 255) << x << "," << y;
            }
        }
}

// The last shape's alpha runs from 1 to 250, so every pixel shows and none is opaque: its solid
// list must hold no pixels and its blended pieces must hold the whole image.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PixelFactsCut,
    ::testing::Values(Shape{"panel", kPanelW, kPanelH, Panel},
                      Shape{"thin_bar", 128, 128, [](int x, int y) -> Uint8 { return x >= 60 && x < 68 && y > 10 && y < 118 ? 255 : 0; }},
                      Shape{"soft_everywhere", 90, 70, [](int x, int y) -> Uint8 { return static_cast<Uint8>(1 + (x * y) % 250); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixelFacts, AFramesOpaqueSidesAreCopiedUnblendedBesideItsCore) {
    SurfacePtr image = Image(kPanelW, kPanelH, Panel);
    const PixelFacts facts = platform::render::ReadPixelFacts(image.get());
    long long solid = 0, opaque = 0;
    for (const SDL_Rect& r : facts.solid) solid += static_cast<long long>(r.w) * r.h;
    for (int y = 0; y < kPanelH; ++y)
        for (int x = 0; x < kPanelW; ++x) opaque += AlphaAt(image.get(), x, y) == 255;
    EXPECT_GT(facts.solid.size(), 1u);
    // The solid pieces together must cover more than the core, so the frame's sides have to be
    // among them.
    EXPECT_GT(solid, static_cast<long long>(facts.core.w) * facts.core.h);
    // At least 80 percent, multiplied out to stay in whole numbers.
    EXPECT_GE(solid * 100, opaque * 80) << "most opaque pixels are copied unblended";
    // The visible box includes the faint shadow: it runs from 6 to 393 across and from 4 to 293
    // down, which gives 388 × 290.
    EXPECT_EQ(facts.visible.x, 6);
    EXPECT_EQ(facts.visible.y, 4);
    EXPECT_EQ(facts.visible.w, kPanelW - 12);
    EXPECT_EQ(facts.visible.h, kPanelH - 10);
}

}  // namespace
}  // namespace pixel_facts_test
