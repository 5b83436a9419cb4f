// A scene drawn again by the same software renderer, now from the turned images kept after
// the draws before, shows exactly the pixels of its first draw: level 1 of a new player,
// the roll button's circle and the tool hanging at an angle, the first piece card over it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/render/SdlHandles.h"
#include "scenario/support/PlayKit.h"

namespace redraw {
namespace {

using platform::render::SurfacePtr;

SurfacePtr Load(const std::string& png) {
    SurfacePtr loaded(IMG_Load(png.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

int PixelsApart(SDL_Surface* a, SDL_Surface* b) {
    int apart = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) apart += ra[x] != rb[x];
    }
    return apart;
}

TEST(Redraw, LevelOneUnderTheFirstPieceCardDrawnAgainChangesNoPixel) {
    play::PlayOptions options;
    options.metPieces = false;
    play::PlayGame game(options);
    game.Step(120);
    platform::Engine& engine = game.runner().engine();
    auto renderer = platform::MakeSoftwareRenderer(engine.GetTemplates(), engine.ScreenWidth(), engine.ScreenHeight());
    const std::filesystem::path dir = ::testing::TempDir();
    const std::string first = (dir / "donut-redraw-first.png").string(), last = (dir / "donut-redraw-last.png").string();
    renderer->Draw(engine.GetScene());
    ASSERT_TRUE(renderer->SaveScreenshot(first));
    for (int i = 0; i < 2; ++i) renderer->Draw(engine.GetScene());
    ASSERT_TRUE(renderer->SaveScreenshot(last));
    SurfacePtr a = Load(first), b = Load(last);
    std::filesystem::remove(first);
    std::filesystem::remove(last);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    EXPECT_EQ(PixelsApart(a.get(), b.get()), 0);
}

}  // namespace
}  // namespace redraw
