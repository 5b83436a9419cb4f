// Retry in the real game. Before the roll it asks: start again from the scrambled board, for
// nothing, or give up the try for a donut; after the roll it gives up at once, as it always
// did. The last life in play says so on the lives row, and a tap that comes just after the
// video ends on its own (its close mark sits over Retry) reaches nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Locale.h"
#include "platform/ads/SimulatedAds.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

using SCS = StatusControlScript;

// Whether this object is in the scene tells the tests if the question is open, and its name starts
// the path to both buttons.
const char* const kQuestion = "RetryQuestion(Clone)";

// What a player sees of the board: which tile stands in each cell, and how each slope is
// turned and mirrored.
struct ShownBoard {
    // Tiles are compared by address, line by line, so two equal boards hold the very same objects
    // and not just tiles that look alike. A snapshot is therefore only good for the board it was
    // taken from.
    std::vector<const platform::GameObject*> tiles;
    std::vector<float> turns, mirrors;
    friend bool operator==(const ShownBoard&, const ShownBoard&) = default;
};

// The walk has a fixed order, so equal boards give equal lists. A tile adds one turn and one
// mirror for each child with "Board" in its name, so those lists need not be as long as the list
// of tiles.
ShownBoard Shown(BlockMovingScript& board) {
    ShownBoard look;
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            const platform::GameObject* tile = board.allocateDatas[l][c]->blockObject.get();
            look.tiles.push_back(tile);
            for (const platform::GameObject* child : tile->Children())
                if (child->Name().find("Board") != std::string::npos) {
                    // Brings equal angles to one number: -90 becomes 270, and 270 becomes 630 and
                    // then 270 again. The 360 is added first because fmod keeps the sign of a
                    // negative angle.
                    look.turns.push_back(std::fmod(child->LocalRotation() + 360.0f, 360.0f));
                    look.mirrors.push_back(child->LocalScale().x);
                }
        }
    return look;
}

std::string Text(PlayGame& game, const std::string& path) {
    const platform::GameObject* o = game.scene().FindPath(path);
    return o && o->text ? o->text->text : "<none>";
}

// Each test starts with the question open over a board that is two slides and a turn away from its
// scrambled start.
class RetryBeforeTheRoll : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 14, scrambled: rotate tiles among the plain ones.
        game = std::make_unique<PlayGame>(PlayOptions{.completeScene = 12, .scramble = true});
        ASSERT_TRUE(game->WaitForPuzzle());
        game->Step(2);
        // The reference for starting again, taken before the first slide; the move count next to
        // it also serves the check inside the slides.
        scrambled = Shown(game->Board());
        moves = SCS::sMoveCounter;
        // A failed ASSERT in the helper only leaves the helper; this wrapper makes it end the
        // set-up too.
        ASSERT_NO_FATAL_FAILURE(SlideTwiceAndTurn());
        // Without a real difference here, a button that restored nothing would still pass the test
        // of starting again.
        ASSERT_NE(Shown(game->Board()), scrambled);
        game->Press("TryAgainButton");
        ASSERT_NE(game->scene().Find(kQuestion), nullptr) << "Retry asks first";
    }
    // Two slides of different tiles and a tap on a rotate tile, which turns it.
    void SlideTwiceAndTurn() {
        BlockMovingScript& board = game->Board();
        // The tile that slid last is barred from the second slide, since it would just slide back.
        // If the tile at (1, 2) moves into the space at (2, 2), the space is now at (1, 2) and
        // that tile is again right beside it.
        const platform::GameObject* moved = nullptr;
        for (int slide = 0; slide < 2; ++slide) {
            const platform::GameObject* next = nullptr;
            for (int l = 0; l < board.mSdLine && !next; ++l)
                for (int c = 0; c < board.mSdColumn && !next; ++c)
                    if (std::abs(l - board.mSpaceLine) + std::abs(c - board.mSpaceColumn) == 1 &&
                        !board.allocateDatas[l][c]->fixedObject && &game->Tile(l, c) != moved)
                        next = &game->Tile(l, c);
            ASSERT_NE(next, nullptr);
            game->Tap(next->WorldPosition().xy());
            // One frame more than a slide takes, so the next tap meets a board at rest.
            game->Step(kSlideFrames + 1);
            moved = next;
        }
        // One move per slide. The check stands before the tap on the rotate tile, so it says
        // nothing of what a turn costs.
        ASSERT_EQ(SCS::sMoveCounter, moves - 2);
        for (int l = 0; l < board.mSdLine; ++l)
            for (int c = 0; c < board.mSdColumn; ++c)
                if (game->Tile(l, c).Name().find("Rotate") != std::string::npos) {
                    game->Tap(game->Tile(l, c).WorldPosition().xy());
                    game->Step(kSlideFrames + 1);
                    return;
                }
        FAIL() << "the level has a rotate tile";
    }
    std::unique_ptr<PlayGame> game;
    ShownBoard scrambled;
    int moves = 0;
};

TEST_F(RetryBeforeTheRoll, AsksInEitherLanguage) {
    EXPECT_EQ(Text(*game, std::string(kQuestion) + "/StartAgainButton/Label"),
              "Start again from the\nscrambled board? (free)");
    EXPECT_EQ(Text(*game, std::string(kQuestion) + "/GiveUpButton/Label"), "Give up this try?\n(costs a donut)");
    EXPECT_TRUE(game->log().Contains("retry asks: start again or give up"));
    EXPECT_EQ(game->CountStatus("DONUTS_LOOP"), 0) << "asking costs nothing";
    EXPECT_EQ(SCS::GetRemainLife(), 6);
}

TEST_F(RetryBeforeTheRoll, StartAgainIsFreeAndBringsBackTheScrambledBoardWithItsMoves) {
    game->Press(std::string(kQuestion) + "/StartAgainButton");
    game->Step(2);
    EXPECT_EQ(game->scene().Find(kQuestion), nullptr);
    // Equality by address also shows that the old tiles were put back, not replaced by new ones.
    EXPECT_EQ(Shown(game->Board()), scrambled) << "every tile back in its scrambled cell, turned as it was";
    EXPECT_EQ(SCS::sMoveCounter, moves) << "the moves come back";
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(game->StoredInt("RemainLife"), 6);
    EXPECT_EQ(game->CountStatus("DONUTS_LOOP"), 0);
    EXPECT_EQ(PlayGame::Status(), GSE::MADE_PUZZLE) << "the same try goes on";
    EXPECT_EQ(game->CountStatus("SCENE_META_DATA_MADE"), 1) << "nothing is rebuilt";
    // Positions are noted and compared again after the length of a slide: a tile still on its way,
    // or a slide left over from before, would show up as a difference.
    const std::vector<platform::Vec3> still = [&] {
        std::vector<platform::Vec3> at;
        for (const platform::GameObject* tile : scrambled.tiles) at.push_back(tile->WorldPosition());
        return at;
    }();
    game->Step(kSlideFrames);
    for (std::size_t i = 0; i < still.size(); ++i) EXPECT_EQ(scrambled.tiles[i]->WorldPosition(), still[i]) << i;
}

TEST_F(RetryBeforeTheRoll, GiveUpCostsOneDonutAndTheLevelComesBack) {
    game->Press(std::string(kQuestion) + "/GiveUpButton");
    EXPECT_EQ(game->CountStatus("DONUTS_LOOP"), 1);
    EXPECT_TRUE(game->log().Contains("Fail"));
    // The life is checked both in play and in the stored value, and once more after the level is
    // back, so a second charge during the rebuild would be caught.
    EXPECT_EQ(SCS::GetRemainLife(), 5);
    EXPECT_EQ(game->StoredInt("RemainLife"), 5);
    ASSERT_TRUE(game->WaitForPuzzle(1200));
    // The complete scene 12 plus 1: the same level, not the next one.
    EXPECT_EQ(SCS::sCurrentSceneNumber, 13);
    EXPECT_EQ(SCS::GetRemainLife(), 5);
}

TEST_F(RetryBeforeTheRoll, ATapBesideTheQuestionKeepsPlayingAsItWas) {
    // Compared with the board as the slides left it, not with the scrambled one: closing the
    // question must not undo the player's moves.
    const ShownBoard now = Shown(game->Board());
    const int left = SCS::sMoveCounter;
    game->Tap({0, -4.2f});  // below the question's board
    EXPECT_EQ(game->scene().Find(kQuestion), nullptr);
    EXPECT_EQ(Shown(game->Board()), now);
    EXPECT_EQ(SCS::sMoveCounter, left);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(game->CountStatus("DONUTS_LOOP"), 0);
}

TEST(RetryAfterTheRoll, GivesUpAtOnceForADonutAsBefore) {
    PlayGame game({.completeScene = 5, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Press("RollButton_0_5(Clone)");
    ASSERT_EQ(PlayGame::Status(), GSE::GAME_START);
    game.Press("TryAgainButton");
    EXPECT_EQ(game.scene().Find(kQuestion), nullptr) << "no question once the donut rolls";
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    EXPECT_EQ(SCS::GetRemainLife(), 5);
    EXPECT_EQ(game.StoredInt("RemainLife"), 5);
}

struct LastDonutCase {
    const char* name;
    int lives;
    const char* language;
    const char* shown;
};

class LastDonut : public ::testing::TestWithParam<LastDonutCase> {};

TEST_P(LastDonut, TheLivesRowSaysSoOnlyForTheLastLifeInPlay) {
    const LastDonutCase c = GetParam();
    // Set before the game is built, so its texts are made in the language the case expects.
    platform::SetLanguageOverride(c.language);
    PlayGame game({.completeScene = 5, .remainLife = c.lives});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    EXPECT_EQ(Text(game, "LivesRow/LastDonut"), c.shown);
    // The row's sprite must be on exactly when words are expected, so an empty label does not
    // leave it showing.
    EXPECT_EQ(game.scene().FindPath("LivesRow/LastDonut")->sprite->enabled, std::string(c.shown) != "");
    if (c.lives == 1) {
        game.GiveUpTheTry();  // the last donut goes: the offer of a video follows
        game.Step(2);
        ASSERT_EQ(PlayGame::Status(), GSE::DONUTS_ZERO);
        EXPECT_EQ(Text(game, "LivesRow/LastDonut"), "");
        EXPECT_FALSE(game.scene().FindPath("LivesRow/LastDonut")->sprite->enabled);
    }
    platform::SetLanguageOverride("");
}

INSTANTIATE_TEST_SUITE_P(Lives, LastDonut,
                         ::testing::Values(LastDonutCase{"OneLeft", 1, "en", "Last donut!"},
                                           LastDonutCase{"OneLeftJapanese", 1, "ja", "最後のドーナツ！"},
                                           LastDonutCase{"TwoLeft", 2, "en", ""}, LastDonutCase{"Full", 6, "en", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TapAfterTheVideo, ATapJustAfterItEndsOnItsOwnReachesNothingUnderIt) {
    PlayGame game({.completeScene = 5, .remainLife = 0});
    ASSERT_GE(game.StepUntilStatus(GSE::DONUTS_ZERO, 10), 0);
    game.Step(120);  // the first video has loaded
    game.Press("AdsBoard(Clone)/YesButton");
    const std::string overlay = platform::ads::kSampleVideoOverlayName;
    const platform::GameObject* close =
        game.scene().FindPath(overlay + "/" + platform::ads::kSampleVideoCloseName);
    ASSERT_NE(close, nullptr) << "the video plays";
    // Both places are copied as plain numbers while the video is up, because the close mark goes
    // away with its overlay and the tap comes after that.
    const platform::Vec2 closeMark = close->WorldPosition().xy();
    const platform::Vec2 retry = game.scene().Find("TryAgainButton")->WorldPosition().xy();
    // Keeps the test meaningful: if the two lay apart, the late tap would miss Retry anyway and
    // prove nothing.
    ASSERT_LT(std::abs(closeMark.x - retry.x) + std::abs(closeMark.y - retry.y), 0.5f) << "the close mark sits over Retry";

    // Nothing is pressed while the video runs, so it ends by itself, and the wait stops on the
    // first frame without the overlay. The tap must follow at once to fall within the hold-off.
    ASSERT_GE(game.StepUntil([&] { return game.scene().Find(overlay) == nullptr; }, 900), 0);
    game.Tap(closeMark);  // meant for the close mark, a moment too late
    EXPECT_TRUE(game.log().Contains("press held off: a cover has just closed"));
    EXPECT_EQ(game.scene().Find(kQuestion), nullptr);
    EXPECT_EQ(game.CountStatus("DONUTS_LOOP"), 0);
    // The try began with 0 lives; the video has filled them to 6 and the late tap has taken none.
    EXPECT_EQ(SCS::GetRemainLife(), 6);

    ASSERT_TRUE(game.WaitForPuzzle(600));
    // Waits out the hold-off, so the last tap shows that Retry itself still works and only the
    // timing stopped the earlier one.
    game.Step(kHoldOffFrames);
    game.Tap(retry);  // later, Retry answers as ever
    EXPECT_NE(game.scene().Find(kQuestion), nullptr);
}

}  // namespace
}  // namespace play
