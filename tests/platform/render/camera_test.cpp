// The main camera's conversions between screen pixels (origin top-left) and world units,
// for full and narrowed viewports, moved cameras and enlarged views.
#include <gtest/gtest.h>

#include "platform/Camera.h"

namespace {

using platform::Camera;
using platform::Rect;
using platform::Vec2;

struct PixelToWorld {
    Vec2 pixel;
    Vec2 world;
};

struct CameraCase {
    const char* name;
    float orthographicSize;
    Rect viewport;
    Vec2 position;
    int screenW, screenH;
    float unitsPerPixel;
    std::vector<PixelToWorld> points;
};

std::vector<CameraCase> Cases() {
    return {
        // 9:16 phone, full viewport: 10 units over 1920 pixels.
        {"full_phone", 5, {0, 0, 1, 1}, {0, 0}, 1080, 1920, 10.0f / 1920,
         {{{540, 960}, {0, 0}}, {{0, 0}, {-2.8125f, 5}}, {{1080, 1920}, {2.8125f, -5}}, {{270, 1440}, {-1.40625f, -2.5f}}}},
        // 3:4 tablet with the viewport narrowed to the middle 0.75: the world is centred in
        // the viewport, and pixels in the side bands lie beyond the visible width.
        {"narrowed_tablet", 5, {0.125f, 0, 0.75f, 1}, {0, 0}, 1536, 2048, 10.0f / 2048,
         {{{768, 1024}, {0, 0}}, {{192, 0}, {-2.8125f, 5}}, {{1344, 2048}, {2.8125f, -5}}, {{0, 1024}, {-3.75f, 0}}}},
        // A taller phone with an enlarged view and a camera that is not at the origin.
        {"tall_moved", 6.09375f, {0, 0, 1, 1}, {1, -2}, 1080, 2340, 12.1875f / 2340,
         {{{540, 1170}, {1, -2}}, {{0, 0}, {1 - 2.8125f, -2 + 6.09375f}}, {{1080, 2340}, {1 + 2.8125f, -2 - 6.09375f}}}},
        // A viewport lifted off the bottom: y fractions count from the bottom of the screen.
        {"lifted_half_height", 2, {0, 0.25f, 1, 0.5f}, {0, 0}, 100, 200, 4.0f / 100,
         {{{50, 100}, {0, 0}}, {{50, 50}, {0, 2}}, {{50, 150}, {0, -2}}, {{0, 100}, {-2, 0}}}},
    };
}

class CameraConversions : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraConversions, ScreenAndWorldAgreeBothWays) {
    const CameraCase& c = GetParam();
    Camera camera;
    camera.orthographicSize = c.orthographicSize;
    camera.viewport = c.viewport;
    camera.position = c.position;

    EXPECT_NEAR(camera.UnitsPerPixel(c.screenH), c.unitsPerPixel, 1e-7f);
    for (const PixelToWorld& p : c.points) {
        SCOPED_TRACE(::testing::Message() << "pixel " << p.pixel.x << "," << p.pixel.y);
        const platform::Vec3 world = camera.ScreenToWorld(p.pixel.x, p.pixel.y, c.screenW, c.screenH);
        EXPECT_NEAR(world.x, p.world.x, 1e-4f);
        EXPECT_NEAR(world.y, p.world.y, 1e-4f);
        EXPECT_EQ(world.z, 0.0f);
        const Vec2 pixel = camera.WorldToScreen(p.world, c.screenW, c.screenH);
        EXPECT_NEAR(pixel.x, p.pixel.x, 1e-2f);
        EXPECT_NEAR(pixel.y, p.pixel.y, 1e-2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Viewports, CameraConversions, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraConversions, EmptyViewportDoesNotDivideByZero) {
    Camera camera;
    camera.viewport = {0, 0, 1, 0};
    EXPECT_EQ(camera.UnitsPerPixel(960), 0.0f);
    const Vec2 pixel = camera.WorldToScreen({3, 4}, 540, 960);
    EXPECT_TRUE(std::isfinite(pixel.x) && std::isfinite(pixel.y));
}

}  // namespace
