// The game in a real window (SDL's dummy video driver) at phone and tablet sizes: the picture
// is fitted to the window the game opened, and stays so while it runs.
#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "platform/SettingsStore.h"

namespace {

struct WindowCase {
    int w, h;
    float size;
    platform::Rect viewport;
};

TEST(WindowFitting, EachWindowSizeIsFittedAtStartAndStaysFittedWhilePlaying) {
    const WindowCase cases[] = {
        {1080, 1920, 5.0f, {0, 0, 1, 1}},
        {1080, 2160, 5.625f, {0, 0, 1, 1}},
        {1080, 2340, 6.09375f, {0, 0, 1, 1}},
        {1536, 2048, 5.0f, {0.125f, 0, 0.75f, 1}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        CommandLine cl;
        cl.width = c.w;
        cl.height = c.h;
        cl.frames = 20;
        RunnerOverrides overrides;
        overrides.settings = platform::MakeMemorySettings();
        overrides.quietLog = true;
        GameRunner game(cl, std::move(overrides));
        ASSERT_EQ(game.engine().ScreenWidth(), c.w);
        ASSERT_EQ(game.engine().ScreenHeight(), c.h);
        EXPECT_EQ(game.Run(), 0);

        EXPECT_EQ(game.engine().ScreenWidth(), c.w);
        EXPECT_EQ(game.engine().ScreenHeight(), c.h);
        const platform::Camera& camera = game.engine().GetScene().MainCamera();
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.size);
        EXPECT_FLOAT_EQ(camera.viewport.x, c.viewport.x);
        EXPECT_FLOAT_EQ(camera.viewport.w, c.viewport.w);
        EXPECT_FLOAT_EQ(camera.viewport.y, 0.0f);
        EXPECT_FLOAT_EQ(camera.viewport.h, 1.0f);
        // The board's 4 units and its frame fit across the window with room to spare.
        const platform::Vec2 left = camera.WorldToScreen({-2.8f, 0}, c.w, c.h);
        const platform::Vec2 right = camera.WorldToScreen({2.8f, 0}, c.w, c.h);
        EXPECT_GE(left.x, c.viewport.x * c.w - 0.5f);
        EXPECT_LE(right.x, (c.viewport.x + c.viewport.w) * c.w + 0.5f);
    }
}

}  // namespace
