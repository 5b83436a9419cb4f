// When the settings store cannot save, the real game tells the player once, on a strip at the
// top of the screen that drops in, stays a few seconds and goes; it takes no tap and stands
// clear of the board and every control, on every screen shape a player holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ui/SaveNoticeScript.h"
#include "platform/Input.h"
#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

const std::string kToldLine = "settings: told the player progress cannot be saved";

platform::GameObject* Panel(PlayedGame& game) { return game.scene().FindPath("SaveNotice/Panel"); }
bool Shown(PlayedGame& game) {
    platform::GameObject* panel = Panel(game);
    return panel != nullptr && panel->ActiveInHierarchy();
}

// The world rectangle the notice's panel covers where it stands.
platform::Rect PanelRect(PlayedGame& game) {
    platform::GameObject* panel = Panel(game);
    const platform::Vec3 at = panel->WorldPosition();
    const platform::Vec2 size = panel->sprite->size;
    return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
}

bool Inside(platform::Rect r, platform::Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

// Frames until the notice is shown, at most `limit`; -1 when it never was.
int FramesUntilShown(PlayedGame& game, int limit) {
    for (int frame = 0; frame <= limit; ++frame) {
        if (Shown(game)) return frame;
        game.Frames(1);
    }
    return -1;
}

// Runs `frames` frames; true when the notice showed in none of them.
bool NeverShownFor(PlayedGame& game, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game.Frames(1);
        if (Shown(game)) return false;
    }
    return true;
}

struct Words {
    const char* language;
    const char* title;
    const char* detail;
};
void PrintTo(const Words& words, std::ostream* out) { *out << words.language; }

class SaveNoticeWords : public ::testing::TestWithParam<Words> {};

TEST_P(SaveNoticeWords, AStoreThatCannotSaveIsToldOnceInThePlayersLanguageAndTheNoticeGoes) {
    const Words words = GetParam();
    SettingsFile settings;
    auto saving = std::make_shared<bool>(false);
    PlayedGame game(settings, {.language = words.language, .saving = saving});
    EXPECT_FALSE(Shown(game));

    ASSERT_GE(FramesUntilShown(game, SaveNoticeScript::CHECK_EVERY + 1), 0) << "told within half a second";
    EXPECT_EQ(game.LabelAt("SaveNotice/Panel/Title"), words.title);
    EXPECT_EQ(game.LabelAt("SaveNotice/Panel/Detail"), words.detail);
    EXPECT_EQ(game.Count(kToldLine), 1);
    game.Frames(SaveNoticeScript::DROP_FRAMES);
    EXPECT_EQ(Panel(game)->sprite->tint.a, 255) << "in full once it has dropped in";

    // A few seconds on screen, then gone by itself while the store still cannot save.
    int shownFrames = 0;
    while (Shown(game) && shownFrames < 60 * 10) {
        game.Frames(1);
        ++shownFrames;
    }
    EXPECT_FALSE(Shown(game));
    EXPECT_GE(shownFrames, 4 * 60 - SaveNoticeScript::DROP_FRAMES);
    EXPECT_LE(shownFrames, 5 * 60);

    // Told once: the store failing on does not bring it back.
    EXPECT_TRUE(NeverShownFor(game, 60 * 20));
    EXPECT_EQ(game.Count(kToldLine), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SaveNoticeWords,
    ::testing::Values(Words{"en", "Progress can't be saved right now", "Keep playing: it saves again when it can"},
                      Words{"ja", "いまは進み具合を保存できません", "このまま遊べます。保存は自動で再開します"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST(SaveNotice, AStoreThatSavesIsNeverMentionedThroughALostTryAndTheNextBuild) {
    SettingsFile settings;
    auto saving = std::make_shared<bool>(true);
    PlayedGame game(settings, {.saving = saving});
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_TRUE(NeverShownFor(game, 60 * 2));
    game.LoseTheTry();  // the lost life is saved
    EXPECT_TRUE(NeverShownFor(game, 60 * 10));
    EXPECT_EQ(SCS::sGameStatus, SCS::MADE_PUZZLE) << "the level was built again meanwhile";
    EXPECT_EQ(game.Count(kToldLine), 0);
}

// Saving fails in the middle of play: the player hears of it then; once saving has come back
// and failed again, not a second time.
TEST(SaveNotice, SavingThatStopsLaterIsToldThenAndOnlyOnceThroughARecovery) {
    SettingsFile settings;
    auto saving = std::make_shared<bool>(true);
    PlayedGame game(settings, {.saving = saving});
    ASSERT_TRUE(game.RunUntilPlayable());
    EXPECT_TRUE(NeverShownFor(game, 60 * 5));

    *saving = false;
    ASSERT_GE(FramesUntilShown(game, SaveNoticeScript::CHECK_EVERY), 0);
    EXPECT_EQ(game.Count(kToldLine), 1);
    ASSERT_TRUE(game.RunUntil([&] { return !Shown(game); }, SaveNoticeScript::LAST_FRAME + 1));

    *saving = true;
    EXPECT_TRUE(NeverShownFor(game, 60 * 5));
    *saving = false;
    EXPECT_TRUE(NeverShownFor(game, 60 * 10));
    EXPECT_EQ(game.Count(kToldLine), 1);
}

// On a 9:16 screen the notice covers the top row where the developer buttons stand in --dev:
// a tap there still reaches the button under it.
TEST(SaveNotice, ATapOnTheNoticeReachesWhatIsUnderIt) {
    SettingsFile settings;
    auto saving = std::make_shared<bool>(false);
    PlayedGame game(settings, {.dev = true, .saving = saving});
    ASSERT_TRUE(game.RunUntilPlayable());
    ASSERT_GE(FramesUntilShown(game, SaveNoticeScript::CHECK_EVERY), 0);
    game.Frames(SaveNoticeScript::DROP_FRAMES);

    for (platform::GameObject* o : game.scene().Objects()) {
        if (o->Path().rfind("SaveNotice", 0) == 0) {
            EXPECT_FALSE(o->pointer) << o->Path() << " would take taps";
        }
    }
    platform::GameObject* up = game.scene().FindPath("DevControls/LevelUp");
    ASSERT_NE(up, nullptr);
    const platform::Vec3 at = up->WorldPosition();
    ASSERT_TRUE(Inside(PanelRect(game), at.xy())) << "the button stands under the notice";
    EXPECT_EQ(platform::Input::HitTest(game.scene(), at.xy()), up);

    EXPECT_EQ(game.LabelAt("DevControls/LevelButton/Label"), "Go Lv1");
    game.TapAt(at);
    EXPECT_TRUE(Shown(game));
    EXPECT_EQ(game.LabelAt("DevControls/LevelButton/Label"), "Go Lv2");
}

struct ScreenShape {
    const char* name;
    int width, height;
};
void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.name; }

constexpr ScreenShape kShapes[] = {
    {"Phone9x16", 540, 960}, {"Tall9x21", 540, 1260}, {"Modern9x19_5", 1080, 2340}, {"Tablet3x4", 1536, 2048}};

class SaveNoticeShapes : public ::testing::TestWithParam<ScreenShape> {};

// Every level's board, roll button and side buttons, and Retry, are left clear: no tap area
// lies under any point of the notice, and the notice is whole on screen.
TEST_P(SaveNoticeShapes, EveryLevelLeavesEveryTapAreaClearOfTheNotice) {
    const ScreenShape shape = GetParam();
    SettingsFile settings;
    for (int level = 0; level < 29; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        settings.Seed([&](platform::SettingsStore& s) {
            s.SetInt("CompleteScene", level - 1);
            s.SetInt("RemainLife", 6);
        });
        auto saving = std::make_shared<bool>(false);
        PlayedGame game(settings, {.width = shape.width, .height = shape.height, .saving = saving});
        ASSERT_TRUE(game.RunUntilPlayable());
        ASSERT_TRUE(Shown(game));
        ASSERT_TRUE(game.RunUntil([&] { return Panel(game)->sprite->tint.a == 255; }, SaveNoticeScript::DROP_FRAMES + 1));

        const platform::Rect notice = PanelRect(game);
        auto& engine = game.engine();
        const platform::Rect seen = engine.GetScene().MainCamera().VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight());
        EXPECT_GE(notice.x, seen.x);
        EXPECT_LE(notice.x + notice.w, seen.x + seen.w);
        EXPECT_GE(notice.y, seen.y);
        EXPECT_LE(notice.y + notice.h, seen.y + seen.h);
        int clear = 0;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps / 4; ++j) {
                const platform::Vec2 p{notice.x + notice.w * i / kSteps, notice.y + notice.h * j * 4 / kSteps};
                platform::GameObject* under = platform::Input::HitTest(game.scene(), p);
                EXPECT_EQ(under, nullptr) << p.x << "," << p.y << ": " << under->Path();
                if (under == nullptr) ++clear;
            }
        EXPECT_EQ(clear, (kSteps + 1) * (kSteps / 4 + 1));
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SaveNoticeShapes, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lives_ads
