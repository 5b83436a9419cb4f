// The screens a player meets, drawn by the real game headless and kept as PNGs in the build
// folder (screenshots/*.png) for a person to look at. Each shot also checks what a player
// would see on it: the objects on screen, the words, and pixels where they matter.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <map>
#include <regex>
#include <string>

#include "game/levels/SceneMakeScript.h"
#include "game/ui/CaptionScript.h"
#include "game/ui/PieceCardScript.h"
#include "game/ui/RollTrailScript.h"
#include "game/ui/SaveNoticeScript.h"
#include "platform/render/SceneDrawer.h"
#include "scenario/support/LivesAndAdsPlay.h"
#include "scenario/support/ScreenShots.h"

namespace lives_ads {
namespace {

// The parameters are the language, then the words expected under the "can" and "cannot" pictures.
class TutorialShot : public Screenshots, public ::testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {};

TEST_P(TutorialShot, LevelOneShowsTheTappingFingerOnTheBoardAndTheInstructions) {
    const auto [language, can, cannot] = GetParam();
    Open({.language = language, .width = 1080, .height = 1920});
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(3);

    EXPECT_EQ(SCS::sCurrentSceneNumber, 0);
    EXPECT_EQ(game->LabelAt("ImageCan/Text"), can);
    EXPECT_EQ(game->LabelAt("ImageCannot/Text"), cannot);
    platform::GameObject* finger = Only("Finger(Clone)");
    ASSERT_NE(finger, nullptr);
    const platform::Vec3 at = finger->WorldPosition();
    EXPECT_NEAR(at.x, SceneMakeScript::sFingerVector1.x, 0.02f);
    EXPECT_NEAR(at.y, SceneMakeScript::sFingerVector1.y, 0.02f);

    auto shot = Shoot(std::string("level1_tutorial_") + language);
    ASSERT_TRUE(shot->Loaded());
    // The white glove's raised finger stands over the tile it asks the player to tap.
    const platform::Vec2 glove = OnScreen(at + platform::Vec3{0, 0.2f, 0});
    // The offsets are in world units above the finger object's own position: 0.2 lands on the
    // glove and 0.38 further up, near the fingertip.
    EXPECT_TRUE(NearWhite(shot->At(static_cast<int>(glove.x), static_cast<int>(glove.y))));
    const platform::Vec2 tip = OnScreen(at + platform::Vec3{0, 0.38f, 0});
    EXPECT_TRUE(NearWhite(shot->At(static_cast<int>(tip.x), static_cast<int>(tip.y))));
}

TEST_F(Screenshots, TheTutorialFingerMovesToTheRollButtonAfterTheFirstMoveAndGoesWithTheRoll) {
    Open({.width = 1080, .height = 1920});
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(3);
    // The player taps the tile the finger points at; it slides into the empty cell.
    const platform::Vec3 target = SceneMakeScript::sFingerVector1 - SceneMakeScript::sFingerDiff;
    game->TapAt(target);
    // The slide must have ended before the finger is looked up, since it is expected at its second
    // place only after the move.
    ASSERT_TRUE(game->RunUntil([] { return SCS::GetMovingBlockStatus() == SCS::STOP; }, 120));
    game->Frames(3);
    // A count of 1 shows that the tap was taken as a move, and so that the finger pointed at a
    // tile that can slide.
    EXPECT_EQ(SCS::getTouchCount(), 1);
    platform::GameObject* finger = Only("Finger(Clone)");
    ASSERT_NE(finger, nullptr);
    EXPECT_NEAR(finger->WorldPosition().x, SceneMakeScript::sFingerVector2.x, 0.02f);
    EXPECT_NEAR(finger->WorldPosition().y, SceneMakeScript::sFingerVector2.y, 0.02f);
    auto shot = Shoot("level1_tutorial_roll_en");
    ASSERT_TRUE(shot->Loaded());
    const platform::Vec2 glove = OnScreen(finger->WorldPosition() + platform::Vec3{0, 0.2f, 0});
    EXPECT_TRUE(NearWhite(shot->At(static_cast<int>(glove.x), static_cast<int>(glove.y))));

    game->TapAt(Only("RollButton_0_5(Clone)")->WorldPosition());
    game->Frames(2);
    EXPECT_EQ(SCS::sGameStatus, SCS::GAME_START);
    // The guide object and its finger are checked separately, so one left behind over the rolling
    // donut is noticed.
    EXPECT_EQ(game->Instances("Finger"), 0);
    EXPECT_EQ(game->Instances("TrainingObject"), 0);
}

class LossShot : public Screenshots, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LossShot, ADonutOffTheBoardIsExplainedOverTheFallingLevel) {
    const auto [language, caption] = GetParam();
    Open({.language = language, .width = 1080, .height = 1920});
    ASSERT_TRUE(game->RunUntilPlayable());
    // The donut hangs beside the board and drops past it.
    platform::GameObject* donut = Only("Donuts_0_1(Clone)");
    ASSERT_NE(donut, nullptr);
    // At x = 3.4 the donut has no slope under it, so it is lost whatever the scrambled board looks
    // like.
    donut->SetWorldPosition({3.4f, 1.0f, 0});
    // The try is started by setting the status directly, without a tap on the roll button.
    SCS::SetGameStatus(SCS::GAME_START);
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("Caption") == 1; }, 600));
    // The caption grows in over POP_FRAMES, so the shot waits until it has its full size; the
    // pixel counts below depend on that.
    game->Frames(CaptionScript::POP_FRAMES + 2);
    EXPECT_EQ(game->LabelAt("Caption(Clone)/Text"), caption);
    auto shot = Shoot(std::string("loss_caption_") + language);
    ASSERT_TRUE(shot->Loaded());
    // Light letters on the dark walnut panel in the middle of the screen.
    const platform::Vec2 at = OnScreen(Only("Caption(Clone)")->WorldPosition());
    // Two counts over the same square: more than 2000 of its 14641 pixels must be dark brown panel
    // and more than 300 light lettering. A caption with no panel, or a panel with no words, fails
    // one of them.
    EXPECT_GT(CountAround(*shot, at, 60, [](platform::Color c) { return c.r < 130 && c.g < 90 && c.b < 60; }), 2000);
    EXPECT_GT(CountAround(*shot, at, 60, [](platform::Color c) { return c.r > 240 && c.g > 230 && c.b > 210; }), 300);
}

// Level 22's scrambled start comes to rest on the left: the next try shows that path faintly,
// and the preview (the same layout, so the same path) brightly.
TEST_F(Screenshots, TheLastTrailIsFaintOnTheNextTryAndThePreviewBright) {
    Open({}, 20);
    SCS::sTestMode = false;
    ASSERT_TRUE(game->RunUntilPlayable());
    game->TapAt(Only("RollButton_0_5(Clone)")->WorldPosition());
    ASSERT_TRUE(game->RunUntil([] { return SCS::sGameStatus == SCS::GO_TO_NEXT; }, 1200)) << SCS::sGameStatus;
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(2);
    auto* trail = game->scene().Find(RollTrailScript::kObjectName)->GetBehaviour<RollTrailScript>();
    ASSERT_TRUE(trail->ShowingTrail());
    // A dot halfway along, over the wood: darker than the wood around it, yet not black.
    const platform::Vec2 dot = OnScreen(trail->Drawn()[trail->Drawn().size() / 2]->WorldPosition());
    auto faint = Shoot("trail_second_try");
    ASSERT_TRUE(faint->Loaded());
    EXPECT_GT(CountAround(*faint, dot, 2, [](platform::Color c) { return c.r < 215 && c.r > 120; }), 3);

    game->TapAt(Only("PreviewButton")->WorldPosition());
    ASSERT_TRUE(game->RunUntil([&] { return trail->ShowingPreview(); }, 30));
    auto bright = Shoot("preview_second_try");
    ASSERT_TRUE(bright->Loaded());
    EXPECT_GT(CountAround(*bright, dot, 2, [](platform::Color c) { return c.r > 230 && c.g < 150 && c.b < 140; }), 3)
        << "tomato dots";
}

TEST_F(Screenshots, AWinSaysClearOverTheFirework) {
    Open({.width = 1080, .height = 1920}, 24);
    // Set after the game is built but before it is run to the playable state, so that it holds
    // while the level is being made ready.
    SCS::sTestMode = true;  // the solved board of level 26 rolls the donut into the basket
    ASSERT_TRUE(game->RunUntilPlayable());
    game->TapAt(Only("RollButton_0_5(Clone)")->WorldPosition());
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("Caption") == 1; }, 600));
    game->Frames(CaptionScript::POP_FRAMES + 4);
    EXPECT_EQ(game->LabelAt("Caption(Clone)/Text"), "Clear!");
    EXPECT_EQ(game->LabelAt("LevelLabel"), "Level:26");
    auto shot = Shoot("level_clear");
    ASSERT_TRUE(shot->Loaded());
    const platform::Vec2 at = OnScreen(Only("Caption(Clone)")->WorldPosition());
    EXPECT_GT(CountAround(*shot, at, 60, [](platform::Color c) { return c.r > 240 && c.g > 230 && c.b > 210; }), 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, LossShot,
                         ::testing::Values(std::make_pair("ja", "落ちちゃった!"), std::make_pair("en", "Fell out!")),
                         [](const auto& info) { return std::string(info.param.first); });

INSTANTIATE_TEST_SUITE_P(Languages, TutorialShot,
                         ::testing::Values(std::make_tuple("ja", "動く", "動かない"),
                                           std::make_tuple("en", "Can move", "Can't move")),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

// A new player's first board brings the card that introduces the bolted steel tile.
class PieceCardShot : public Screenshots, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(PieceCardShot, ANewPlayerMeetsTheSteelTileOnACardOverTheFirstLevel) {
    const auto [language, title] = GetParam();
    Open({.language = language, .width = 1080, .height = 1920}, -1, 6, false);
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("PieceCard") == 1; }, 600));
    game->Frames(10);
    EXPECT_EQ(game->LabelAt("PieceCard(Clone)/Panel/Title"), title);
    EXPECT_EQ(game->Instances("Finger"), 0) << "the finger waits for the card";
    auto shot = Shoot(std::string("piece_card_") + language);
    ASSERT_TRUE(shot->Loaded());

    // "Tap to go on" stands on the cream inset, clear of its border, and reads at 4.5:1 or more.
    platform::GameObject* hint = game->scene().FindPath("PieceCard(Clone)/Panel/Hint");
    ASSERT_NE(hint, nullptr);
    const platform::Vec2 at = OnScreen(hint->WorldPosition());
    const float unit = OnScreen({1, 0, 0}).x - OnScreen({0, 0, 0}).x;
    const int halfWidth = static_cast<int>(1.3f * unit), halfHeight = static_cast<int>(0.22f * unit);
    int border = 0;
    std::map<std::uint32_t, int> colours;
    for (int y = static_cast<int>(at.y) - halfHeight; y <= static_cast<int>(at.y) + halfHeight; ++y)
        for (int x = static_cast<int>(at.x) - halfWidth; x <= static_cast<int>(at.x) + halfWidth; ++x) {
            const platform::Color c = shot->At(x, y);
            if (Same(c, {0xD3, 0xA5, 0x6B, 255}, 12) || Same(c, {0xE7, 0xC0, 0x8A, 255}, 12)) ++border;
            ++colours[(c.r << 16) | (c.g << 8) | c.b];
        }
    EXPECT_EQ(border, 0) << "no wood or inset border behind the words";
    const auto ground = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const platform::Color behind{static_cast<std::uint8_t>(ground->first >> 16), static_cast<std::uint8_t>(ground->first >> 8),
                                 static_cast<std::uint8_t>(ground->first), 255};
    EXPECT_GE(ContrastRatio(hint->text->color, behind), 4.5);
}

INSTANTIATE_TEST_SUITE_P(Languages, PieceCardShot,
                         ::testing::Values(std::make_pair("ja", "鉄のタイル"), std::make_pair("en", "Steel tile")),
                         [](const auto& info) { return std::string(info.param.first); });

// Progress that cannot be saved is told on a strip at the top: over the lives row beside Retry
// on a 9:16 screen, above the row on a taller one. Its words stand whole inside the strip,
// clear of its badge and its rounded ends, in both languages (the Japanese lines are wider).
struct NoticeShotCase {
    const char* name;
    const char* language;
    int width, height;
};
void PrintTo(const NoticeShotCase& shot, std::ostream* out) { *out << shot.name; }

class SaveNoticeShot : public Screenshots, public ::testing::WithParamInterface<NoticeShotCase> {};

TEST_P(SaveNoticeShot, ProgressThatCannotBeSavedIsToldAtTheTopWithItsWordsInsideTheStrip) {
    const NoticeShotCase shape = GetParam();
    auto saving = std::make_shared<bool>(false);
    Open({.language = shape.language, .width = shape.width, .height = shape.height, .saving = saving}, 3);
    ASSERT_TRUE(game->RunUntilPlayable());
    platform::GameObject* panel = game->scene().FindPath("SaveNotice/Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game->RunUntil([&] { return panel->ActiveInHierarchy(); }, SaveNoticeScript::CHECK_EVERY + 1));
    game->Frames(SaveNoticeScript::DROP_FRAMES + 2);
    EXPECT_EQ(game->Count("settings: told the player progress cannot be saved"), 1);
    auto shot = Shoot(std::string("save_notice_") + shape.name);
    ASSERT_TRUE(shot->Loaded());

    // The same frame without the words: what differs is their ink.
    platform::GameObject* lines[] = {panel->Find("Title"), panel->Find("Detail")};
    for (platform::GameObject* line : lines) {
        ASSERT_TRUE(line && line->text);
        EXPECT_FALSE(line->text->text.empty());
        line->text->text.clear();
    }
    const fs::path blankFile = fs::temp_directory_path() / ("save-notice-blank-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(game->runner().SaveScreenshot(blankFile.string()));
    Picture blank(blankFile);
    fs::remove(blankFile);
    ASSERT_TRUE(blank.Loaded());

    const platform::Vec3 at = panel->WorldPosition();
    const platform::Vec2 half = panel->sprite->size * 0.5f;
    const platform::Vec2 topLeft = OnScreen(at + platform::Vec3{-half.x, half.y, 0});
    const platform::Vec2 bottomRight = OnScreen(at + platform::Vec3{half.x, -half.y, 0});
    const platform::GameObject* badge = panel->Find("Badge");
    const float badgeRight = OnScreen(badge->WorldPosition() + platform::Vec3{badge->sprite->size.x * 0.5f, 0, 0}).x;
    const float endRadius = (bottomRight.y - topLeft.y) * 0.5f;
    const float centreY = (topLeft.y + bottomRight.y) * 0.5f;
    int ink = 0, above = 0, below = 0;
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int y = 0; y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x) {
            const platform::Color a = shot->At(x, y), b = blank.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60) continue;
            ++ink;
            (y < centreY ? above : below)++;
            left = std::min(left, static_cast<float>(x)), right = std::max(right, static_cast<float>(x));
            top = std::min(top, static_cast<float>(y)), bottom = std::max(bottom, static_cast<float>(y));
        }
    EXPECT_GT(above, 400) << "the first line";
    EXPECT_GT(below, 300) << "the second line";
    EXPECT_GT(left, badgeRight) << "the words start after the badge";
    EXPECT_LT(right, bottomRight.x - endRadius * 0.5f) << "the words end before the strip's rounded end";
    EXPECT_GT(top, topLeft.y);
    EXPECT_LT(bottom, bottomRight.y);
    // Light words on the dark walnut strip.
    EXPECT_GT(CountAround(*shot, OnScreen(at), static_cast<int>(endRadius * 0.8f),
                          [](platform::Color c) { return c.r < 130 && c.g < 90 && c.b < 60; }),
              static_cast<int>(endRadius * endRadius));

    // Above the row on a tall screen, so the lives stay in view.
    const platform::GameObject* life = game->scene().FindPath("LivesRow/LifeDonut0");
    const bool raised = at.y - half.y > life->WorldPosition().y + life->sprite->size.y * 0.5f;
    EXPECT_EQ(raised, shape.height * 9 > shape.width * 16) << "9:16 has no room above the row";
}

INSTANTIATE_TEST_SUITE_P(Shots, SaveNoticeShot,
                         ::testing::Values(NoticeShotCase{"en", "en", 1080, 1920}, NoticeShotCase{"ja", "ja", 1080, 1920},
                                           NoticeShotCase{"ja_tall", "ja", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screenshots, AFiveByFiveLevelOnATabletKeepsItsShapeBetweenDarkBands) {
    Open({.width = 1536, .height = 2048}, 22);
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(3);
    // Opening with 22 gives index 23, which is level 24 as in the shot's name. The size is
    // asserted so that a change in the level list cannot turn this into a test of another board.
    const auto& grid = SceneMakeScript::sSceneArray[SCS::sCurrentSceneNumber].blockArray;
    ASSERT_EQ(grid.Columns(), 5);
    ASSERT_EQ(grid.Lines(), 5);
    EXPECT_EQ(game->Instances("ImageCan"), 0);

    auto shot = Shoot("level24_tablet_1536x2048");
    ASSERT_TRUE(shot->Loaded());
    // The columns sampled below are fixed numbers that fit only this width. The picture takes 0.75
    // * 1536 = 1152 pixels, leaving (1536 - 1152) / 2 = 192 on each side, so it spans 192 to 1343.
    ASSERT_EQ(shot->Width(), 1536);
    // The picture is 0.75 of the width, centred: bands of 192 pixels on each side.
    for (int y = 0; y < 2048; y += 97)
        for (int x : {0, 100, 190, 1346, 1440, 1535}) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_TRUE(Same(shot->At(x, y), platform::render::kBandColor));
        }
    // Columns 194 and 1341 lie just inside the picture, as 190 and 1346 lie just outside it, so
    // together they pin both edges to within a few pixels.
    for (int y = 0; y < 2048; y += 97)
        for (int x : {194, 1341}) EXPECT_FALSE(Same(shot->At(x, y), platform::render::kBandColor)) << x << "," << y;
    // Every piece of the board's frame is inside the picture.
    int frames = 0;
    for (auto* o : game->scene().Objects()) {
        // rfind with position 0 matches only at the start of the name, so it serves as a "begins
        // with" test.
        if (o->Name().rfind("Nail", 0) != 0) continue;
        ++frames;
        const platform::Vec2 p = OnScreen(o->WorldPosition());
        EXPECT_GT(p.x, 192.0f) << o->Name();
        EXPECT_LT(p.x, 1344.0f) << o->Name();
    }
    // Without a minimum count, the loop would pass even if no frame piece had been found.
    EXPECT_GT(frames, 10);
}

TEST_F(Screenshots, AFiveColumnFrameIsDrawnWithoutSeams) {
    Open({.width = 540, .height = 960}, 25);
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(3);
    ASSERT_EQ(SceneMakeScript::sSceneArray[SCS::sCurrentSceneNumber].blockArray.Columns(), 5);
    auto shot = Shoot("level27_frame");
    ASSERT_TRUE(shot->Loaded());
    // The left beam runs down the frame in one piece: no pale pixel between its pieces.
    float top = -INFINITY, bottom = INFINITY, x = 0;
    // Collects the highest and lowest middle among the left beam's pieces; x below -2 keeps pieces
    // of the same name elsewhere on the frame out.
    for (auto* o : game->scene().Objects())
        if (o->Name() == "Nail_0_2_3(Clone)" && o->WorldPosition().x < -2.0f) {
            top = std::max(top, o->WorldPosition().y);
            bottom = std::min(bottom, o->WorldPosition().y);
            x = o->WorldPosition().x;
        }
    // With no piece found, top is still minus infinity and bottom plus infinity; with a single
    // piece they are equal. Both fail here, so the scan below has at least two pieces to run
    // between.
    ASSERT_LT(bottom, top);
    // The beam's dark wood lies along the board's side of the frame cell.
    const float beam = x + 0.38f * SCS::sUnitScale;
    const platform::Vec2 from = OnScreen({beam, top, 0}), to = OnScreen({beam, bottom, 0});
    const platform::Color background = game->scene().MainCamera().background;
    // Five neighbouring columns are scanned from the top piece's middle to the bottom one's. World
    // y grows upwards and pixel y downwards, which is why the larger world y gives the start of
    // the loop. A single pale pixel fails.
    for (int px = static_cast<int>(from.x) - 2; px <= static_cast<int>(from.x) + 2; ++px)
        for (int py = static_cast<int>(from.y); py <= static_cast<int>(to.y); ++py)
            EXPECT_TRUE(Darker(shot->At(px, py), background)) << px << "," << py;
}

TEST_F(Screenshots, LosingTheLastLifeShowsTheOfferBoardThenNoShowsTheRefillTime) {
    // One life is left, so the first lost try brings the count to 0.
    Open({.width = 1080, .height = 1920}, -1, 1);
    ASSERT_TRUE(game->RunUntilPlayable());
    platform::GameObject* roll = Only("RollButton_0_5(Clone)");
    ASSERT_NE(roll, nullptr);
    game->TapAt(roll->WorldPosition());  // the scrambled board cannot win
    // The limit is generous, 3600 frames, because the donut first has to roll, be lost and have
    // its loss shown.
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("AdsBoard") == 1; }, 60 * 60));
    // Let the fallen level leave the screen.
    EXPECT_TRUE(game->RunUntil([&] { return game->Instances("Donuts_0_1") == 0; }, 10 * 60));
    game->Seconds(4);

    EXPECT_EQ(SCS::sGameStatus, SCS::DONUTS_ZERO);
    EXPECT_EQ(game->LifeIconsShown(), 0);
    EXPECT_NE(game->LabelAt("AdsBoard(Clone)/Canvas/Text"), "");
    EXPECT_NE(game->LabelAt("AdsBoard(Clone)/Canvas/Text"), "<none>");
    EXPECT_EQ(game->Instances("Finger"), 0);
    auto offer = Shoot("offer_board");
    ASSERT_TRUE(offer->Loaded());
    // The game behind the board is dimmed; the board's Yes button is a green one.
    const platform::Color background = game->scene().MainCamera().background;
    const platform::Vec2 top = OnScreen({0, 3.9f, 0});
    // The point is near the top of the screen, away from the board, where the plain background
    // would show at full brightness if it were not dimmed.
    EXPECT_TRUE(Darker(offer->At(static_cast<int>(top.x), static_cast<int>(top.y)), background));
    const platform::Vec2 yes = OnScreen(game->scene().FindPath("AdsBoard(Clone)/YesButton")->WorldPosition());
    // Green must lead both red and blue by more than 40, in more than 400 of the 3721 pixels
    // around the button's middle; a grey or white button has no such lead.
    EXPECT_GT(CountAround(*offer, yes, 30, [](platform::Color c) { return c.g > c.r + 40 && c.g > c.b + 40; }), 400);

    game->Tap("AdsBoard(Clone)/NoButton");
    game->Frames(2);
    EXPECT_EQ(game->Instances("AdsBoard"), 0);
    ASSERT_EQ(game->Instances("RemainTimeBoard"), 1);
    // The whole label must match, with two digits on each side: "29 : 59" passes and "5 : 07" does
    // not. The time itself is left open, since it depends on the clock.
    EXPECT_TRUE(std::regex_match(game->LabelAt("RemainTimeBoard(Clone)/Canvas/CounterText"),
                                 std::regex(R"(\d\d : \d\d)")))
        << game->LabelAt("RemainTimeBoard(Clone)/Canvas/CounterText");
    auto refill = Shoot("refill_time_board");
    ASSERT_TRUE(refill->Loaded());
}

TEST_F(Screenshots, YesWithNoVideoSaysItIsLoadingThenThatThereIsNone) {
    // Seeded by hand instead of through Open, with no life from the start, so the offer board must
    // appear within 10 frames and no try has to be lost first.
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 0); });
    game = std::make_unique<PlayedGame>(settings, PlayOptions{.ads = "none", .width = 1080, .height = 1920});
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("AdsBoard") == 1; }, 10));
    game->Seconds(1);
    game->Tap("AdsBoard(Clone)/YesButton");
    game->Frames(30);
    // Only the beginning is compared, so whatever follows the word may change while the player
    // waits.
    EXPECT_EQ(game->LabelAt("AdsBoard(Clone)/YesButton/Label").rfind("Loading", 0), 0u);
    ASSERT_TRUE(Shoot("offer_loading")->Loaded());
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("Notice") == 1; }, 5 * 60));
    game->Frames(CaptionScript::POP_FRAMES + 4);
    auto shot = Shoot("offer_no_video");
    ASSERT_TRUE(shot->Loaded());
    // The notice does not close the offer: the board must still be there beneath it.
    EXPECT_EQ(game->Instances("AdsBoard"), 1);
    const platform::Vec2 at = OnScreen(Only("Notice(Clone)")->WorldPosition());
    EXPECT_GT(CountAround(*shot, at, 40, [](platform::Color c) { return c.r > 240 && c.g > 230 && c.b > 210; }), 100)
        << "the notice is drawn over the board";
}

TEST_F(Screenshots, AfterTheLastLevelTheFinalScreenThanksThePlayer) {
    // 28 asks for index 29, which is past the last level, so the final screen appears instead of a
    // board.
    Open({.width = 1080, .height = 1920}, 28);
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("FinishObject") == 1; }, 120));
    game->Frames(3);
    EXPECT_EQ(SCS::sGameStatus, SCS::GAME_END);
    EXPECT_NE(game->LabelAt("FinishObject(Clone)/CanvasThanks/Title"), "");
    auto shot = Shoot("final_screen");
    ASSERT_TRUE(shot->Loaded());
    // The thanks are written large in the accent colour.
    const platform::Vec2 title = OnScreen(game->scene().FindPath("FinishObject(Clone)/CanvasThanks/Title")->WorldPosition());
    EXPECT_GT(CountAround(*shot, title, 40, [](platform::Color c) { return c.r > 200 && c.g < 150 && c.b < 140; }), 500);

    // The packs are offered below the thanks, each with how far the player has come in it.
    for (const char* pack : {"Easy", "Medium", "Hard"}) {
        const std::string button = std::string("FinishObject(Clone)/PackButton_") + pack;
        EXPECT_EQ(game->LabelAt(button + "/Label"), pack);
        // Only the "0/" is fixed, so the number of levels in a pack may change without breaking
        // the test.
        EXPECT_EQ(game->LabelAt(button + "/Progress").rfind("0/", 0), 0u) << game->LabelAt(button + "/Progress");
    }

    // Its button asks once before anything is wiped.
    game->Tap("FinishObject(Clone)/ResetButton");
    ASSERT_TRUE(game->scene().FindPath("FinishObject(Clone)/Confirm")->IsActive());
    // The first tap may only open the question; a reset that went ahead at once would be caught by
    // the quit request.
    EXPECT_FALSE(game->engine().QuitRequested());
    auto ask = Shoot("final_screen_confirm");
    ASSERT_TRUE(ask->Loaded());
    const platform::Vec2 yes = OnScreen(game->scene().FindPath("FinishObject(Clone)/Confirm/YesButton")->WorldPosition());
    EXPECT_GT(CountAround(*ask, yes, 30, [](platform::Color c) { return c.g > c.r + 40 && c.g > c.b + 40; }), 400);
}

// The last level of a pack won: the screen says so and offers the packs again.
TEST_F(Screenshots, AfterAPacksLastLevelTheScreenLeadsBackToThePacks) {
    // These keys are written before Open, which adds its own two and leaves them in place because
    // metPieces stays true.
    settings.Seed([](platform::SettingsStore& s) {
        s.SetString("PackPlaying", "Easy");
        s.SetInt("PackLevel.Easy", 100000);  // held to the pack's size: every level cleared
        s.SetInt("PackLevel.Medium", 7);
    });
    Open({.width = 1080, .height = 1920}, 28);
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("FinishObject") == 1; }, 120));
    game->Frames(3);
    EXPECT_EQ(game->LabelAt("FinishObject(Clone)/CanvasThanks/Title"), "Well done!");
    // The seeded 7 must come through unchanged: finishing Easy does not touch the progress of
    // another pack.
    EXPECT_EQ(game->LabelAt("FinishObject(Clone)/PackButton_Medium/Progress").rfind("7/", 0), 0u);
    ASSERT_TRUE(Shoot("pack_complete")->Loaded());
}

// The level select on a pack's tab, in Japanese: a page of the pack's levels, cleared ones
// with their stars.
TEST_F(Screenshots, TheLevelSelectShowsAPacksPage) {
    settings.Seed([](platform::SettingsStore& s) {
        s.SetString("PackPlaying", "Medium");
        s.SetInt("PackLevel.Medium", 4);
        // 1 + n % 3 gives levels 1 to 4 the stars 2, 3, 1 and 2, so the page shows every count
        // from one to three.
        for (int n = 1; n <= 4; ++n) s.SetInt("PackStars.Medium_" + std::to_string(n), 1 + n % 3);
    });
    Open({.language = "ja", .width = 1080, .height = 1920}, 28);
    ASSERT_TRUE(game->RunUntil([] { return SCS::sGameStatus == SCS::MADE_PUZZLE; }, 600));
    // The menu is opened first because the levels button sits in its panel.
    game->Tap("MenuButton");
    game->Tap("MenuButton/MenuPanel/LevelsButton");
    game->Frames(2);
    // Four levels are seeded as cleared, so play goes on at the fifth, and the page that opens is
    // the one holding it, 1 to 30.
    EXPECT_EQ(game->LabelAt("LevelLabel"), "中級 5");
    EXPECT_EQ(game->LabelAt("MenuButton/LevelSelect/Title"), "中級 1-30");
    EXPECT_EQ(game->LabelAt("MenuButton/LevelSelect/Tab_Medium/Label"), "中級");
    ASSERT_TRUE(Shoot("level_select_pack_ja")->Loaded());
}

}  // namespace
}  // namespace lives_ads
