// Overlapping mask rectangles become pieces that cover the same pixels exactly once.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/render/DisjointRects.h"

namespace {

using Pixels = std::multiset<std::pair<int, int>>;

Pixels Cover(const std::vector<SDL_Rect>& rects) {
    Pixels covered;
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) covered.insert({x, y});
    return covered;
}

Pixels Union(const std::vector<SDL_Rect>& rects) {
    Pixels once;
    for (const auto& p : Cover(rects)) once.insert(p);
    std::set<std::pair<int, int>> unique(once.begin(), once.end());
    return Pixels(unique.begin(), unique.end());
}

struct Case {
    const char* name;
    std::vector<SDL_Rect> rects;
};

class DisjointRectsTest : public ::testing::TestWithParam<Case> {};

TEST_P(DisjointRectsTest, CoverTheUnionExactlyOnce) {
    const auto pieces = platform::render::DisjointRects(GetParam().rects);
    EXPECT_EQ(Cover(pieces), Union(GetParam().rects));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DisjointRectsTest,
    ::testing::Values(Case{"apart", {{0, 0, 4, 4}, {10, 10, 3, 3}}},
                      Case{"corner_overlap", {{0, 0, 6, 6}, {3, 3, 6, 6}}},
                      Case{"inside", {{0, 0, 10, 10}, {2, 2, 3, 3}}},
                      Case{"around", {{2, 2, 3, 3}, {0, 0, 10, 10}}},
                      Case{"same", {{1, 1, 5, 5}, {1, 1, 5, 5}}},
                      Case{"cross", {{0, 4, 12, 3}, {5, 0, 2, 12}, {4, 3, 4, 5}}},
                      Case{"touching_and_empty", {{0, 0, 3, 3}, {3, 0, 3, 3}, {1, 1, 0, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
