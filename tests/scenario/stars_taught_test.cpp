// Stars taught and shown in the real game: before the roll the counter says what three stars
// take; a win says why its stars are what they are; the level select counts the stars won;
// the first levels teach the goal, that a whole run slides as one, and the stars, once per
// player; and "How to play" goes through the rules and the assists as well as the pieces.
// The screens are drawn in both languages, at a phone's 360x800 too (build/screenshots/).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/flow/LevelRecords.h"
#include "game/levels/LevelLookup.h"
#include "game/ui/CaptionScript.h"
#include "game/ui/PieceCardScript.h"
#include "model/levels/LevelGoals.h"
#include "scenario/support/PlayKit.h"
#include "scenario/support/ScreenShots.h"

namespace play {
namespace {

// Null when no card is up, which is how the loops below know the lessons are over. CardUpKey
// dereferences the result, so it is called only after this has returned a card.
platform::GameObject* CardUp(PlayGame& game) { return game.scene().Find("PieceCard(Clone)"); }
std::string CardUpKey(PlayGame& game) { return CardUp(game)->GetBehaviour<PieceCardScript>()->KindKey(); }

// Level 1's one winning slide, then the roll, through the real buttons; what the win says.
std::string WinLevelOneFor(PlayGame& game, const std::function<void()>& beforeTheSlide) {
    // The assist runs while the board is still unsolved, so it belongs to the same try as the
    // winning slide.
    beforeTheSlide();
    BlockMovingScript& board = game.Board();
    game.Tap(game.Tile(board.mSpaceLine, board.mSpaceColumn - 1).WorldPosition().xy());
    // The slide gets its frames before the roll button is tapped, so the roll starts from the
    // finished board.
    game.Step(kSlideFrames);
    game.Tap(game.Piece("RollButton_0_5")->WorldPosition().xy());
    // At 60 frames a second the limit is 30 seconds of play. A failed win comes back as text
    // because gtest's ASSERT macros need a function returning void; the caller's comparison then
    // fails and shows it.
    if (game.StepUntilStatus(GSE::GO_TO_NEXT, 60 * 30) < 0) return "<no win>";
    platform::GameObject* reason = game.scene().FindPath("Caption(Clone)/WinReason");
    return reason != nullptr && reason->text ? reason->text->text : "<none>";
}

// One way of winning level 1. The slide is the same in each case, so a difference in reason or
// stars comes from the assist alone.
struct ReasonCase {
    const char* name;
    std::function<void(PlayGame&)> assist;  // what the player used before the slide
    const char* reason;
    int stars;
};
// gtest finds this by argument-dependent lookup and prints the case's name in failures; without it
// the struct would be shown as raw bytes.
void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }

const ReasonCase kReasons[] = {
    {"Fewest", [](PlayGame&) {}, "1 slide: ★★★", 3},
    {"Hint", [](PlayGame& g) { g.Press("HintButton"); }, "hint used: ★", 1},
    {"Preview",
     [](PlayGame& g) {
         g.Press("PreviewButton");
         g.Step(3);
     },
     "preview used: ★★", 2},
};

class WinReason : public ::testing::TestWithParam<ReasonCase> {};

// The win has to come first: sLastStars is static and is read for this case only once
// WinLevelOneFor has returned.
TEST_P(WinReason, TheWinSaysWhyItsStarsAreWhatTheyAre) {
    PlayGame game({.scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    EXPECT_EQ(WinLevelOneFor(game, [&] { GetParam().assist(game); }), GetParam().reason);
    EXPECT_EQ(LevelRecords::sLastStars, GetParam().stars);
}

// The case name becomes the end of the test's name, so it may hold only letters, digits and
// underscores, and no two cases may share one.
INSTANTIATE_TEST_SUITE_P(Wins, WinReason, ::testing::ValuesIn(kReasons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StarMark, TheCounterSaysWhatThreeStarsTakeUntilTheRoll) {
    PlayGame game({.completeScene = kBeforeLevel5, .scramble = true});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step();
    platform::GameObject* mark = game.scene().FindPath("CounterBoard_0_6(Clone)/Canvas/StarMark");
    ASSERT_NE(mark, nullptr);
    // The expected number is worked out from the current level, so the test holds if the board
    // changes. It must be above 1 because the text below is spelled with the plural "slides",
    // while a single one reads "1 slide".
    const int fewest = tapboard::FewestSlides(LevelLookup::Current());
    ASSERT_GT(fewest, 1);
    EXPECT_TRUE(mark->IsActive());
    EXPECT_EQ(mark->text->text, "★★★ ≤ " + std::to_string(fewest) + " slides");
    // The roll is started directly, not through its button, and one frame is stepped before
    // looking again. The mark is hidden and not destroyed, so the pointer found earlier still
    // serves.
    PlayGame::Roll();
    game.Step();
    EXPECT_FALSE(mark->IsActive()) << "the roll has begun: the mark has said its part";
}

// Every piece met; the rules named taught. The player is on level `completeScene` + 2.
PlayOptions TaughtPlayer(int completeScene, std::vector<std::string> taught) {
    // With metPieces off, this seed alone decides which cards are known: kinds that are not rules
    // are all marked, and rules only when named. The lambda keeps its own copy of the list because
    // it runs after this function has returned.
    return {.completeScene = completeScene, .metPieces = false, .seed = [taught](platform::SettingsStore& s) {
                for (const PieceCardScript::Kind& kind : PieceCardScript::Kinds())
                    if (!kind.rule) s.SetInt(PieceCardScript::StoreKey(kind), 1);
                for (const std::string& rule : taught) s.SetInt("Taught." + rule, 1);
            }};
}

// Each case gives the progress, the rules already taught and the cards expected in order. A player
// on level 3 who knows only the stars are missing sees one card; one who knows nothing there sees
// Goal, Runs and Stars in turn; on level 5 with all three taught none appears.
TEST(RulesTaught, TheFirstLevelsTeachTheGoalTheRunsAndTheStarsOncePerPlayer) {
    struct Case {
        int completeScene;
        std::vector<std::string> taught;
        std::vector<std::string> cards;
    };
    for (const Case& c : {Case{kFirstLevel, {}, {"Goal"}}, Case{0, {"Goal"}, {"Runs"}}, Case{1, {"Goal", "Runs"}, {"Stars"}},
                          Case{1, {}, {"Goal", "Runs", "Stars"}}, Case{kBeforeLevel5, {"Goal", "Runs", "Stars"}, {}}}) {
        SCOPED_TRACE("level " + std::to_string(c.completeScene + 2));
        PlayGame game(TaughtPlayer(c.completeScene, c.taught));
        ASSERT_TRUE(game.WaitForPuzzle());
        game.Step(2);
        std::vector<std::string> seen;
        // The bound of 5 is above the longest expected list, so a card that will not close gives a
        // wrong list instead of an endless loop.
        for (int i = 0; i < 5 && CardUp(game) != nullptr; ++i) {
            seen.push_back(CardUpKey(game));
            game.Tap({0, 0});
            game.Step(kHoldOffFrames);
        }
        EXPECT_EQ(seen, c.cards);
        for (const std::string& rule : c.cards) EXPECT_EQ(game.StoredInt("Taught." + rule), 1) << rule;
        // Closing and opening the game makes the second look depend on what was stored, not on
        // what the first run remembered.
        game.Reopen();
        ASSERT_TRUE(game.WaitForPuzzle());
        game.Step(2);
        EXPECT_EQ(CardUp(game), nullptr) << "taught once";
    }
}

TEST(RulesTaught, HowToPlayCoversTheGoalSlidesStarsLivesAndTheAssists) {
    PlayGame game;
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/HowToPlayButton");
    std::vector<std::string> seen;
    // Seven rules and at least six pieces make 13 cards, so 20 leaves room for the whole lesson
    // and still ends if a card stays up.
    for (int i = 0; i < 20 && CardUp(game) != nullptr; ++i) {
        seen.push_back(CardUpKey(game));
        game.Tap({0, 0});
        game.Step();
    }
    const std::vector<std::string> rules{"Goal", "Runs", "Stars", "Lives", "Assists", "Preview", "Keys"};
    std::vector<std::string> rulesSeen;
    // Piece cards are dropped and the order kept, so the comparison checks the sequence of the
    // rules wherever the pieces stand between them.
    for (const std::string& key : seen)
        if (std::find(rules.begin(), rules.end(), key) != rules.end()) rulesSeen.push_back(key);
    EXPECT_EQ(rulesSeen, rules);
    EXPECT_GE(seen.size(), rules.size() + 6) << "and every piece";
    EXPECT_EQ(game.StoredInt("Taught.Lives"), 1) << "a lesson changes nothing in the store";
}

}  // namespace
}  // namespace play

namespace lives_ads {
namespace {

// Texts expected in one language. The mark is compared only as a beginning, since the number after
// it depends on the level; the total is compared whole.
struct ShotLanguage {
    const char* code;
    const char* mark;   // the start of the three-star mark
    const char* stars;  // the start of the level select's total
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one Screenshots already has.
class StarsShot : public Screenshots, public ::testing::WithParamInterface<ShotLanguage> {};

TEST_P(StarsShot, TheMarkAndTheTotalFitAPhone) {
    const ShotLanguage& lang = GetParam();
    // Seeded before Open so the game starts with these records. They add up to 3 + 2 + 1 = 6, and
    // 29 levels of three stars give the 87 in the total below.
    settings.Seed([](platform::SettingsStore& s) {
        s.SetInt("Stars_1", 3);
        s.SetInt("Stars_2", 2);
        s.SetInt("Stars_3", 1);
    });
    Open({.language = lang.code, .width = 360, .height = 800}, 3);
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(2);
    // rfind with position 0 can match only at the start, so a result of 0 means the label begins
    // with the mark.
    EXPECT_EQ(game->LabelAt("CounterBoard_0_6(Clone)/Canvas/StarMark").rfind(lang.mark, 0), 0u);
    Shoot(std::string("star_mark_") + lang.code);

    game->Tap("MenuButton");
    game->Tap("MenuButton/MenuPanel/LevelsButton");
    game->Frames(2);
    EXPECT_EQ(game->LabelAt("MenuButton/LevelSelect/StarTotal"), std::string(lang.stars) + "★ 6 / 87");
    Shoot(std::string("level_select_stars_") + lang.code);
}

TEST_P(StarsShot, TheLessonsCardsFitAPhone) {
    const ShotLanguage& lang = GetParam();
    Open({.language = lang.code, .width = 360, .height = 800}, 3);
    ASSERT_TRUE(game->RunUntilPlayable());
    game->Frames(2);
    game->Tap("MenuButton");
    game->Tap("MenuButton/MenuPanel/HowToPlayButton");
    game->Frames(2);
    // Without this check a missing card would skip the loop, and the test would pass with no
    // picture taken.
    ASSERT_EQ(game->Instances("PieceCard"), 1);
    for (int i = 0; i < 20 && game->Instances("PieceCard") == 1; ++i) {
        game->Frames(10);
        // The key is read before the tap that dismisses the card. It names the picture, as in
        // lesson_Goal_en.
        const std::string key = Only("PieceCard(Clone)")->GetBehaviour<PieceCardScript>()->KindKey();
        Shoot("lesson_" + key + "_" + lang.code);
        game->TapAt({0, 0, 0});
        game->Frames(1);
    }
}

TEST_P(StarsShot, TheWinsReasonStandsUnderItsStars) {
    const ShotLanguage& lang = GetParam();
    Open({.language = lang.code, .width = 360, .height = 800}, -1);
    SCS::sTestMode = true;  // the solved first board rolls into the basket
    ASSERT_TRUE(game->RunUntilPlayable());
    game->TapAt(Only("RollButton_0_5(Clone)")->WorldPosition());
    ASSERT_TRUE(game->RunUntil([&] { return game->Instances("Caption") == 1; }, 600));
    // Waits a few frames beyond the caption's pop, so the picture does not catch it partway.
    game->Frames(CaptionScript::POP_FRAMES + 4);
    EXPECT_NE(game->LabelAt("Caption(Clone)/WinReason"), "<none>");
    Shoot(std::string("win_reason_") + lang.code);
}

// The language code ends both the test name and the picture names, which keeps one language's
// pictures from overwriting the other's.
INSTANTIATE_TEST_SUITE_P(Languages, StarsShot,
                         ::testing::Values(ShotLanguage{"en", "★★★ ≤ ", "Stars "}, ShotLanguage{"ja", "★★★ ≤ ", "星 "}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace lives_ads
