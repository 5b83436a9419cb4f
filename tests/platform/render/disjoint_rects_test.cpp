// Overlapping mask rectangles become pieces that cover the same pixels exactly once; an
// area with covers taken out keeps exactly its uncovered pixels, once each.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/render/DisjointRects.h"

namespace {

using Pixels = std::multiset<std::pair<int, int>>;

// Lists the pixels of every rectangle in a multiset, so a pixel held by two rectangles appears
// twice and a comparison sees the double cover. Right and bottom edges are exclusive, and a
// rectangle with no width or height adds nothing because its loop never runs.
Pixels Cover(const std::vector<SDL_Rect>& rects) {
    Pixels covered;
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) covered.insert({x, y});
    return covered;
}

// Gives the expected answer: the same pixels as Cover, but with repeats removed by passing through
// a set. For the "inside" case Cover lists 100 + 9 = 109 entries and 100 remain. The result is a
// multiset again so that it can be compared with Cover directly.
Pixels Union(const std::vector<SDL_Rect>& rects) {
    Pixels once;
    for (const auto& p : Cover(rects)) once.insert(p);
    std::set<std::pair<int, int>> unique(once.begin(), once.end());
    return Pixels(unique.begin(), unique.end());
}

struct Case {
    // Becomes the test's name suffix, so it must be unique within its suite and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<SDL_Rect> rects;
};

class DisjointRectsTest : public ::testing::TestWithParam<Case> {};

TEST_P(DisjointRectsTest, CoverTheUnionExactlyOnce) {
    const auto pieces = platform::render::DisjointRects(GetParam().rects);
    // Equal multisets rule out a gap, a pixel outside the union and a pixel covered twice, while
    // leaving the number and shape of the pieces open.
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

// The pixels of `area` outside every cover, once each.
Pixels Outside(const SDL_Rect& area, const std::vector<SDL_Rect>& covers) {
    Pixels outside;
    for (const auto& p : Cover({area})) {
        bool covered = false;
        // Tests each pixel against the covers directly, so overlapping covers need no special
        // handling and an empty cover matches nothing.
        for (const SDL_Rect& c : covers)
            covered = covered || (p.first >= c.x && p.first < c.x + c.w && p.second >= c.y && p.second < c.y + c.h);
        if (!covered) outside.insert(p);
    }
    return outside;
}

struct UncoveredCase {
    const char* name;
    SDL_Rect area;
    std::vector<SDL_Rect> covers;
};

class UncoveredTest : public ::testing::TestWithParam<UncoveredCase> {};

TEST_P(UncoveredTest, KeepsExactlyTheUncoveredPixelsOnce) {
    const auto& c = GetParam();
    // A limit of 64 is roomy enough for these small layouts that the result must be exact.
    EXPECT_EQ(Cover(platform::render::Uncovered(c.area, c.covers, 64)), Outside(c.area, c.covers));
}

TEST_P(UncoveredTest, WithFewPiecesAllowedStillKeepsEveryUncoveredPixelOnce) {
    const auto& c = GetParam();
    // With one piece allowed the result may keep covered pixels too, so this test does not compare
    // for equality: it asks only that no pixel repeats and that no uncovered one is lost.
    const Pixels kept = Cover(platform::render::Uncovered(c.area, c.covers, 1));
    const std::set<std::pair<int, int>> once(kept.begin(), kept.end());
    // A set drops repeats, so equal sizes mean that no two kept pieces overlap.
    EXPECT_EQ(once.size(), kept.size());
    for (const auto& p : Outside(c.area, c.covers)) EXPECT_EQ(kept.count(p), 1u);
}

// A screen under a background covered whole by its bottom sprite, with many small sprites
// over it listed first (from the top down): nothing of it is left to fill, however few
// pieces are allowed.
TEST(Uncovered, AnAreaCoveredWholeByOneOfManyCoversLeavesNothing) {
    std::vector<SDL_Rect> covers;
    // Eight columns and five rows of 4 × 5 covers, all inside the area: the last, i = 39, starts
    // at (87, 76).
    for (int i = 0; i < 40; ++i) covers.push_back({(i % 8) * 12 + 3, (i / 8) * 18 + 4, 4, 5});
    // Spans -5 to 105 both ways, past every side of the area. It comes last, so stopping at the
    // piece limit while working through the small covers would miss it.
    covers.push_back({-5, -5, 110, 110});
    for (std::size_t maxPieces : {std::size_t{1}, std::size_t{24}})
        EXPECT_TRUE(platform::render::Uncovered({0, 0, 100, 100}, covers, maxPieces).empty()) << maxPieces;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UncoveredTest,
    ::testing::Values(UncoveredCase{"no_covers", {0, 0, 8, 8}, {}},
                      UncoveredCase{"covered_whole", {2, 2, 4, 4}, {{0, 0, 10, 10}}},
                      UncoveredCase{"hole", {0, 0, 10, 10}, {{3, 3, 2, 2}}},
                      UncoveredCase{"grid_of_tiles", {0, 0, 20, 20}, {{1, 1, 4, 4}, {6, 1, 4, 4}, {1, 6, 4, 4}, {6, 6, 4, 4}, {12, 0, 8, 20}}},
                      UncoveredCase{"overlapping_covers", {0, 0, 12, 12}, {{0, 0, 6, 6}, {3, 3, 6, 6}, {5, 0, 2, 12}}},
                      UncoveredCase{"apart_and_empty", {0, 0, 6, 6}, {{20, 20, 3, 3}, {1, 1, 0, 4}}},
                      UncoveredCase{"empty_area", {4, 4, 0, 3}, {{0, 0, 2, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
