// The controls of play stay where the player's finger left them. Over all 29 levels, on the
// screens players hold: undo, hint, the roll preview and the gear keep one place per board
// size; the roll button stands one column left of the donut as the level lays it out, and
// the move counter one further, never swapping sides; on a tall screen the second roll
// button stands in one place at the bottom, and rolls exactly as the roll button does.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/board/BlockMovingScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/ads/SimulatedAds.h"
#include "scenario/support/LivesAndAdsPlay.h"
#include "scenario/support/TapTargets.h"

namespace lives_ads {
namespace {

struct Screen {
    const char* name;
    int width, height;
    bool tall;  // room below the board for the row of controls and the second roll button
};

constexpr Screen kScreens[] = {{"Window540x960", 540, 960, false},
                               {"Phone360x680", 360, 680, true},
                               {"Phone360x740", 360, 740, true},
                               {"Phone390x760", 390, 760, true},
                               {"Phone360x800", 360, 800, true},
                               {"Phone412x915", 412, 915, true},
                               {"Tablet768x1024", 768, 1024, false}};

constexpr const char* kSideButtons[] = {"UndoButton", "HintButton", "PreviewButton", "MenuButton"};

platform::Vec2 OnScreen(PlayedGame& game, const platform::GameObject& o) {
    auto& engine = game.engine();
    return engine.GetScene().MainCamera().WorldToScreen(o.WorldPosition().xy(), engine.ScreenWidth(),
                                                        engine.ScreenHeight());
}

// Where a sprite is drawn on screen, in pixels.
tap_targets::Target DrawnAt(PlayedGame& game, const platform::GameObject& o) {
    const platform::Vec3 scale = o.WorldScale();
    const platform::Vec2 size{o.sprite->size.x * std::abs(scale.x), o.sprite->size.y * std::abs(scale.y)};
    return tap_targets::OnScreen(game.engine(), {o.WorldPosition().xy(), size, false, {}});
}

bool Covers(const tap_targets::Target& a, const tap_targets::Target& b) { return tap_targets::Overlap(a, b) > 0.5f; }

bool ActiveInTree(const platform::GameObject& o) {
    for (const platform::GameObject* p = &o; p != nullptr; p = p->Parent())
        if (!p->IsActive() || p->IsDestroyed()) return false;
    return true;
}

bool Shown(const platform::GameObject& o) { return o.sprite && o.sprite->enabled && o.pointer && o.pointer->enabled; }

// The x of a column's centre above the board, as the level's layout computes it.
float ColumnX(int columns, int column) {
    const float s = 4.0f / static_cast<float>(columns);
    return ((static_cast<float>(column) - static_cast<float>(columns) * 0.5f) + 0.5f) * s;
}

PlayedGame* StartLevel(std::unique_ptr<PlayedGame>& game, SettingsFile& settings, const Screen& screen, int level) {
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("CompleteScene", level - 1);
        s.SetInt("RemainLife", 6);
    });
    game.reset();
    game = std::make_unique<PlayedGame>(settings, PlayOptions{.width = screen.width, .height = screen.height});
    if (!game->RunUntilPlayable()) return nullptr;
    game->Frames(1);
    return game.get();
}

class ControlsStayInPlace : public ::testing::TestWithParam<Screen> {};

TEST_P(ControlsStayInPlace, OverEveryLevelEachControlKeepsItsPlace) {
    const Screen screen = GetParam();
    SettingsFile settings;
    std::unique_ptr<PlayedGame> holder;
    std::map<std::pair<std::string, std::string>, platform::Vec2> placeOf;  // (control, board size)
    std::optional<platform::Vec2> padPlace;
    for (int level = 0; level < 29; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        PlayedGame* game = StartLevel(holder, settings, screen, level);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(SCS::sCurrentSceneNumber, level);
        const auto& grid = SceneMakeScript::sSceneArray[level].blockArray;
        const int columns = grid.Columns();
        const std::string size = std::to_string(columns) + "x" + std::to_string(grid.Lines());

        for (const char* name : kSideButtons) {
            const platform::Vec2 at = OnScreen(*game, *game->scene().Find(name));
            const auto [first, fresh] = placeOf.emplace(std::make_pair(std::string(name), size), at);
            EXPECT_NEAR(at.x, first->second.x, 0.01f) << name << " on a " << size << " board";
            EXPECT_NEAR(at.y, first->second.y, 0.01f) << name << " on a " << size << " board";
        }

        // The roll button where the level's layout puts it; the counter beyond it, away from
        // the donut, on every level; pulled in at most a little to be seen whole.
        const int d = SceneMakeScript::sDonutsPosion[level];
        const platform::Vec3 donut = game->scene().Find("Donuts_0_1(Clone)")->WorldPosition();
        const platform::Vec3 roll = game->scene().Find("RollButton_0_5(Clone)")->WorldPosition();
        const platform::Vec3 counter = game->scene().Find("CounterBoard_0_6(Clone)")->WorldPosition();
        EXPECT_FLOAT_EQ(roll.x, ColumnX(columns, d - 1));
        EXPECT_LT(roll.x, donut.x);
        EXPECT_LT(counter.x, roll.x) << "the counter board stands left of the roll button";
        EXPECT_NEAR(counter.x, ColumnX(columns, d - 2), 0.1f);
        EXPECT_FLOAT_EQ(counter.y, roll.y);

        platform::GameObject& pad = *game->scene().Find("RollPad");
        EXPECT_EQ(Shown(pad), screen.tall);
        if (!Shown(pad)) continue;
        const platform::Vec2 at = OnScreen(*game, pad);
        if (!padPlace) padPlace = at;
        EXPECT_NEAR(at.x, padPlace->x, 0.01f);
        EXPECT_NEAR(at.y, padPlace->y, 0.01f);
        EXPECT_GT(at.y, 0.75f * static_cast<float>(screen.height)) << "within the thumb's reach, at the bottom";
        // It covers nothing a level draws: the basket, the frame, the labels of the first levels.
        const tap_targets::Target padArea = DrawnAt(*game, pad);
        for (platform::GameObject* o : game->scene().Objects())
            if (o != &pad && o->Parent() != &pad && o->sprite && o->sprite->enabled && ActiveInTree(*o) &&
                o->Name() != "Background" && o->sprite->sortingOrder > -100)
                EXPECT_FALSE(Covers(padArea, DrawnAt(*game, *o))) << "the second roll button covers " << o->Name();
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsStayInPlace, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SecondRollButton, RollsExactlyAsTheRollButtonDoesAndGoesWithIt) {
    SettingsFile settings;
    // Level 7: the banner is shown by then.
    settings.Seed([](platform::SettingsStore& s) {
        s.SetInt("CompleteScene", 5);
        s.SetInt("RemainLife", 6);
    });
    PlayedGame game(settings, {.width = 360, .height = 800});
    ASSERT_TRUE(game.RunUntilPlayable());
    ASSERT_TRUE(game.RunUntil([&] { return game.scene().Find(platform::ads::kSampleBannerName) != nullptr; }, 240));
    platform::GameObject& pad = *game.scene().Find("RollPad");
    platform::GameObject& roll = *game.scene().Find("RollButton_0_5(Clone)");
    platform::GameObject& banner = *game.scene().Find(platform::ads::kSampleBannerName);
    ASSERT_TRUE(Shown(pad));
    EXPECT_FALSE(Covers(DrawnAt(game, pad), DrawnAt(game, banner))) << "the second roll button covers the banner";
    const platform::Vec2 padPlace = OnScreen(game, pad);

    // While a tile slides a press does what the roll button's press does: nothing.
    auto* board = game.scene().Find("GameController")->GetBehaviour<BlockMovingScript>();
    const int line = board->mSpaceLine == 0 ? 1 : board->mSpaceLine - 1;
    game.TapAt(board->allocateDatas[line][board->mSpaceColumn]->blockObject->WorldPosition());
    ASSERT_EQ(SCS::GetMovingBlockStatus(), SCS::MOVING);
    game.PressAt(pad.WorldPosition());
    game.ReleaseAt(pad.WorldPosition());
    EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE);
    ASSERT_TRUE(game.RunUntil([] { return SCS::GetMovingBlockStatus() == SCS::STOP; }, 60));

    // Held, it shows the roll button's shade, and the donut goes as from the roll button.
    platform::GameObject& shade = *roll.Find("shade");
    EXPECT_EQ(shade.sprite->mask, platform::MaskInteraction::VisibleInsideMask);
    game.PressAt(pad.WorldPosition());
    EXPECT_EQ(SCS::sGameStatus, SCS::GAME_START);
    EXPECT_EQ(shade.sprite->mask, platform::MaskInteraction::None);
    EXPECT_TRUE(roll.audio && roll.audio->IsPlaying()) << "the roll button's pop";
    game.ReleaseAt(pad.WorldPosition());
    EXPECT_EQ(shade.sprite->mask, platform::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(game.Count("status:GAME_START"), 1);

    // The try ends and the roll button goes with the board; so does the second one, and both
    // come back with the next try, the second in the same place.
    ASSERT_TRUE(game.RunUntil([] { return SCS::sGameStatus > SCS::GAME_START; }, 1200));
    game.Frames(1);
    EXPECT_FALSE(Shown(pad));
    ASSERT_TRUE(game.RunUntilPlayable());
    game.Frames(1);
    EXPECT_TRUE(Shown(pad));
    EXPECT_NEAR(OnScreen(game, pad).x, padPlace.x, 0.01f);
    EXPECT_NEAR(OnScreen(game, pad).y, padPlace.y, 0.01f);
}

}  // namespace
}  // namespace lives_ads
