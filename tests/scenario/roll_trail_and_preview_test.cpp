// The last roll's trail and the roll preview in the real game: a lost try's path is drawn on
// the next try of the level and goes when the player rolls again; the preview button (and P)
// shows the path the roll would take, and the real roll then takes exactly that path, on
// every level's winning layout and on its scrambled start, which loses; a win after a preview
// earns two stars at most.
#include <gtest/gtest.h>

#include "game/flow/LevelRecords.h"
#include "game/ui/PreviewButtonScript.h"
#include "game/ui/RollTrailScript.h"
#include "model/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "scenario/support/RollPath.h"

namespace play {
namespace {

using Taps = std::vector<std::pair<int, int>>;

RollTrailScript& Trail(PlayGame& game) { return *game.scene().Find("RollTrail")->GetBehaviour<RollTrailScript>(); }
PreviewButtonScript& PreviewButton(PlayGame& game) {
    return *game.scene().Find("PreviewButton")->GetBehaviour<PreviewButtonScript>();
}

// Presses the preview button where it stands and waits until the path is drawn.
bool ShowPreview(PlayGame& game) {
    game.Tap(game.scene().Find("PreviewButton")->WorldPosition().xy());
    return game.StepUntil([&] { return Trail(game).ShowingPreview(); }, 30) >= 0;
}

Taps WinningTaps(int level) {
    const tapboard::Solutions all = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    Taps taps;
    for (auto t : all.at(level).taps) taps.push_back({t.first, t.second});
    return taps;
}

void ExpectSamePath(const RollTrace& preview, const RollTrace& real) {
    std::size_t same = 0;
    while (same < preview.points.size() && same < real.points.size() && preview.points[same].x == real.points[same].x &&
           preview.points[same].y == real.points[same].y)
        ++same;
    EXPECT_EQ(static_cast<int>(preview.end), static_cast<int>(real.end)) << "alike for the first " << same << " places, to " << real.points[same > 0 ? same - 1 : 0].x << "," << real.points[same > 0 ? same - 1 : 0].y;
    ASSERT_EQ(preview.points.size(), real.points.size());
    for (std::size_t i = 0; i < real.points.size(); ++i) {
        ASSERT_EQ(preview.points[i].x, real.points[i].x) << "point " << i;
        ASSERT_EQ(preview.points[i].y, real.points[i].y) << "point " << i;
    }
    EXPECT_EQ(preview.mark.x, real.mark.x);
    EXPECT_EQ(preview.mark.y, real.mark.y);
}

TEST(RollTrail, ALostTryIsDrawnOnTheNextTryUntilTheNextRoll) {
    PlayGame game({.completeScene = 20, .scramble = true});  // level 22: its start comes to rest
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(5);
    EXPECT_TRUE(Trail(game).Drawn().empty()) << "no trail on the first try";
    const platform::Vec2 tongs = game.Donut().WorldPosition().xy();
    const WatchedRoll lost = RollAndWatch(game);
    ASSERT_EQ(lost.end, "DONUTS_SLEEP");

    ASSERT_TRUE(game.WaitForPuzzle(900));
    game.Step(2);
    RollTrailScript& trail = Trail(game);
    ASSERT_TRUE(trail.ShowingTrail());
    ASSERT_GE(trail.Drawn().size(), 10u) << "a dotted line";
    const platform::GameObject* first = trail.Drawn().front().get();
    const platform::GameObject* mark = trail.Drawn().back().get();
    EXPECT_EQ(first->WorldPosition().xy().x, tongs.x) << "from the tongs";
    EXPECT_EQ(first->WorldPosition().xy().y, tongs.y);
    EXPECT_EQ(mark->sprite->sprite, "trail_mark") << "where it stuck";
    EXPECT_NEAR(mark->WorldPosition().x, lost.path.back().x, 1e-4f);
    EXPECT_NEAR(mark->WorldPosition().y, lost.path.back().y, 1e-4f);
    EXPECT_LT(first->sprite->tint.a, 160) << "faint";

    game.Tap(game.Piece("RollButton_0_5")->WorldPosition().xy());
    EXPECT_TRUE(trail.Drawn().empty()) << "gone once the player rolls again";
}

TEST(RollPreview, TheRealRollTakesThePreviewedPathOnEveryLevel) {
    for (int level = 0; level < 29; ++level) {
        for (bool winning : {true, false}) {
            SCOPED_TRACE("level " + std::to_string(level + 1) + (winning ? ", winning layout" : ", scrambled start"));
            PlayGame game({.completeScene = level - 1, .scramble = true});
            ASSERT_TRUE(game.WaitForPuzzle());
            if (winning) TapCells(game, WinningTaps(level));
            ASSERT_TRUE(ShowPreview(game));
            const RollTrace preview = PreviewButton(game).Preview()->Trace();
            EXPECT_EQ(preview.end == RollTrace::End::Basket, winning);
            const platform::Vec2 hanging = game.Donut().WorldPosition().xy();
            const WatchedRoll watched = RollAndWatch(game);
            // Seen from outside, frame by frame, the donut went through the previewed places
            // (the last one is where the try ended, before the pieces' exits).
            RollTrace seen;
            seen.Add(hanging);
            for (platform::Vec2 p : watched.path) seen.Add(p);
            ASSERT_GE(seen.points.size() + 1, preview.points.size());
            for (std::size_t i = 0; i + 1 < preview.points.size(); ++i) {
                ASSERT_EQ(preview.points[i].x, seen.points[i].x) << "place " << i;
                ASSERT_EQ(preview.points[i].y, seen.points[i].y) << "place " << i;
            }
            // A roll past the preview's limit is unfinished in the preview as in the game.
            if (preview.end == RollTrace::End::Unfinished) {
                EXPECT_EQ(watched.end, "");
                continue;
            }
            ASSERT_EQ(RollTrailScript::sLastLevel, level);
            ExpectSamePath(preview, RollTrailScript::sLastTrace);
        }
    }
}

// Level 28 with its warp exit put right above the entrance and the donut hung there: it passes
// through again and again, and the preview sees the loop end the try as the game does.
TEST(RollPreview, SeesAWarpLoopAsTheGameDoes) {
    PlayGame game({.completeScene = kBeforeLevel28});
    ASSERT_TRUE(game.WaitForPuzzle());
    platform::GameObject& exit = game.Tile(0, 4);
    ASSERT_EQ(TemplateOf(exit), "Warpout_0_2_7_1");
    exit.SetWorldPosition(game.Tile(3, 4).WorldPosition());
    game.HangDonutAt(exit.WorldPosition());
    game.Step(2);
    ASSERT_TRUE(ShowPreview(game));
    const RollTrace preview = PreviewButton(game).Preview()->Trace();
    ASSERT_EQ(RollAndWatch(game).end, "DONUTS_LOOP");
    EXPECT_EQ(preview.end, RollTrace::End::Looped);
    ExpectSamePath(preview, RollTrailScript::sLastTrace);
}

TEST(RollPreview, IsBrighterGoesWithATapAndComesWithP) {
    PlayGame game({.completeScene = 20, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.runner().engine().GetInput().QueueKey("P");
    ASSERT_GE(game.StepUntil([&] { return Trail(game).ShowingPreview(); }, 30), 0) << "P shows the preview";
    EXPECT_GT(Trail(game).Drawn().front()->sprite->tint.a, 200) << "brighter than a trail";
    TapCells(game, {{2, 2}});
    EXPECT_FALSE(Trail(game).ShowingPreview()) << "a tap takes it away";
    EXPECT_EQ(PreviewButton(game).Preview(), nullptr);
}

TEST(RollPreview, AWinAfterAPreviewEarnsTwoStarsAtMost) {
    for (bool previewed : {false, true}) {
        PlayGame game({.completeScene = 0, .scramble = true});  // level 2
        ASSERT_TRUE(game.WaitForPuzzle());
        TapCells(game, WinningTaps(1));
        if (previewed) ASSERT_TRUE(ShowPreview(game));
        ASSERT_EQ(RollAndWatch(game).end, "BASKET_IN");
        EXPECT_EQ(game.log().Count(previewed ? "stars:2 level 2" : "stars:3 level 2"), 1);
        EXPECT_EQ(game.StoredInt("Stars_2"), previewed ? 2 : 3);
    }
}

}  // namespace
}  // namespace play
