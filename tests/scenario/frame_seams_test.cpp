// The board's frame is drawn as one piece of dark wood at phone and tablet sizes: where two
// frame pieces meet, no light line of what lies behind shows between them, along the left
// and the right beams and the top beam, into the corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario/support/ScreenShots.h"

namespace lives_ads {
namespace {

struct SeamCase {
    const char* name;
    int width, height;
    int completeScene;  // the level played is this index + 1
};

// Phone and tablet screens in CSS pixels and at their devices' pixel ratios.
const SeamCase kSeamCases[] = {
    {"phone_412x915_level1", 412, 915, -1},
    {"phone_412x915_level27", 412, 915, 25},
    {"tablet_768x1024_level1", 768, 1024, -1},
    {"tablet_768x1024_level24", 768, 1024, 22},
    {"phone_360x800_level1", 360, 800, -1},
    {"phone_390x844_level27", 390, 844, 25},
    {"phone_1081x2402_level1", 1081, 2402, -1},
    {"phone_824x1830_level24", 824, 1830, 22},
    {"tablet_820x1180_level10", 820, 1180, 8},
    {"tablet_1024x1366_level27", 1024, 1366, 25},
    {"tablet_1536x2048_level1", 1536, 2048, -1},
};

// Of a cell, from the frame cell's centre toward the board.
constexpr float kIntoTheWood = 0.45f;

class FrameSeams : public Screenshots, public ::testing::WithParamInterface<SeamCase> {
protected:
    // Pixels on the segment from a to b (world) that are not dark wood.
    int LightOnLine(const Picture& shot, platform::Vec3 a, platform::Vec3 b) {
        const platform::Vec2 p = OnScreen(a), q = OnScreen(b);
        const int steps = static_cast<int>(std::max(std::abs(q.x - p.x), std::abs(q.y - p.y))) + 1;
        int light = 0;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const int x = static_cast<int>(p.x + (q.x - p.x) * t), y = static_cast<int>(p.y + (q.y - p.y) * t);
            const platform::Color c = shot.At(x, y);
            if (c.r + c.g + c.b > 3 * 130) ++light;
        }
        return light;
    }
};

TEST_P(FrameSeams, TheFrameBeamsShowNoLightLineWherePiecesMeet) {
    const SeamCase& c = GetParam();
    Open({.width = c.width, .height = c.height}, c.completeScene);
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(3);
    auto shot = Shoot(std::string("frame_") + c.name);
    ASSERT_TRUE(shot->Loaded());

    std::vector<platform::Vec3> beams;
    for (auto* o : game->scene().Objects())
        if (o->Name() == "Nail_0_2_3(Clone)") beams.push_back(o->WorldPosition());
    ASSERT_GT(beams.size(), 6u);
    float left = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const auto& b : beams) left = std::min(left, b.x), right = std::max(right, b.x), top = std::max(top, b.y);
    // The pieces of one side of the frame, in order along it.
    const auto side = [&](auto onSide, bool vertical) {
        std::vector<platform::Vec3> line;
        for (const auto& b : beams)
            if (onSide(b)) line.push_back(b);
        std::sort(line.begin(), line.end(), [&](auto& a, auto& b) { return vertical ? a.y > b.y : a.x < b.x; });
        return line;
    };
    const auto leftBeams = side([&](const platform::Vec3& b) { return std::abs(b.x - left) < 0.01f; }, true);
    const auto rightBeams = side([&](const platform::Vec3& b) { return std::abs(b.x - right) < 0.01f; }, true);
    ASSERT_GE(leftBeams.size(), 2u);
    const float size = leftBeams[0].y - leftBeams[1].y;  // a cell
    ASSERT_GT(size, 0.3f);
    for (const auto& [beam, inward] : {std::pair{leftBeams, 1.0f}, std::pair{rightBeams, -1.0f}}) {
        // The beam's wood lies along the board's side of its frame cell; this line runs through
        // it between the nail heads and the dark edge.
        const float x = beam.front().x + inward * kIntoTheWood * size;
        // From inside the top corner's wood to inside the bottom corner's.
        const int light = LightOnLine(*shot, {x, beam.front().y + 0.7f * size, 0}, {x, beam.back().y - 0.7f * size, 0});
        EXPECT_EQ(light, 0) << (inward > 0 ? "left" : "right") << " beam";
    }
    // The top beam, piece by piece where two pieces of wood meet (the donut's opening aside).
    std::vector<platform::Vec3> topBeams = side([&](const platform::Vec3& b) { return std::abs(b.y - top) < 0.01f; }, false);
    const float y = top - kIntoTheWood * size;
    for (std::size_t i = 1; i < topBeams.size(); ++i) {
        if (topBeams[i].x - topBeams[i - 1].x > 1.5f * size) continue;  // the opening lies between
        EXPECT_EQ(LightOnLine(*shot, {topBeams[i - 1].x, y, 0}, {topBeams[i].x, y, 0}), 0) << "top beam at " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameSeams, ::testing::ValuesIn(kSeamCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lives_ads
