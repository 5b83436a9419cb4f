// The level packs in the real game, on a settings file: after the 29 levels the final screen
// offers Easy, Medium and Hard and enters the one chosen; a pack level won moves that pack's
// own progress ("PackLevel.<pack>") and never "CompleteScene"; the game reopens in the pack
// where the player was; a lost try in a pack costs a life as anywhere; hints and undo work
// there; the level select shows each pack's progress a page at a time; and the last level of
// a pack ends on a screen that sends the player back to the packs.
#include <gtest/gtest.h>

#include <string>

#include "game/flow/LevelRecords.h"
#include "game/flow/PackProgress.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/LevelSelectScript.h"
#include "platform/Scene.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

using S = StatusControlScript;

// These indexes are what LevelPacks, PackProgress and LevelSelectScript::Tab take or return for a
// pack, while the settings file names a pack by its text key, such as "Medium".
constexpr int kEasy = 0, kMedium = 1, kHard = 2;
// The stored value is the number of the last cleared level counted from zero, so 29 cleared levels
// give 28, and a game stored at 5 opens level number 6.
constexpr int kLastOwnLevel = 28;  // "CompleteScene" once the game's own levels are cleared

// A player who has cleared the game's own levels and stands at `cleared` levels of `pack`.
PlayOptions InPack(int pack, int cleared, bool scramble = false, int lives = 6) {
    PlayOptions options{.completeScene = kLastOwnLevel, .remainLife = lives, .scramble = scramble};
    // The captures are by value because the function is kept in the options and runs after InPack
    // has returned.
    options.seed = [=](platform::SettingsStore& s) {
        s.SetString("PackPlaying", LevelPacks::Info(pack).key);
        s.SetInt(PackProgress::ClearedKey(pack), cleared);
    };
    return options;
}

// Rolls the level's donut from its board as it stands and waits for the try to end.
void RollAndWait(PlayGame& game) {
    game.Tap(game.Piece("RollButton_0_5")->WorldPosition().xy());
    // Either status ends the try: GO_TO_NEXT follows a win or a loss with lives to spare,
    // DONUTS_ZERO means no life is left. Neither tells a win from a loss, so the callers count
    // "BASKET_IN". The limit is 1800 frames, and a negative result means it ran out. A failed
    // ASSERT returns from this helper only, not from the calling test.
    ASSERT_GE(game.StepUntil([] { return PlayGame::Status() == GSE::GO_TO_NEXT || PlayGame::Status() == GSE::DONUTS_ZERO; },
                             60 * 30),
              0);
}

TEST(Packs, TheFinalScreenOffersThePacksAndEntersTheOneChosen) {
    PlayGame game({.completeScene = kLastOwnLevel});
    // With nothing left to play in the game's own levels, the start goes straight to the final
    // screen, so there is no puzzle to wait for.
    ASSERT_GE(game.StepUntilStatus(GSE::GAME_END, 10), 0);
    game.Step();
    for (int pack : {kEasy, kMedium, kHard}) {
        const std::string button = std::string("FinishObject(Clone)/PackButton_") + LevelPacks::Info(pack).key;
        ASSERT_NE(game.scene().FindPath(button), nullptr) << button;
        EXPECT_TRUE(game.scene().FindPath(button)->IsActive());
        // No pack progress was seeded, and a pack without a stored count reads as zero cleared.
        EXPECT_EQ(game.scene().FindPath(button + "/Progress")->text->text, "0/" + std::to_string(LevelPacks::Size(pack)));
        EXPECT_GE(LevelPacks::Size(pack), 100);
    }

    game.Press("FinishObject(Clone)/PackButton_Medium");
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step();
    EXPECT_EQ(game.Instances("FinishObject"), 0);
    // TableIndex turns a pack and a zero-based level into the scene number shared with the
    // per-level tables, which is why the same number can index the move budgets below.
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kMedium, 0));
    EXPECT_EQ(game.LevelLabel(), "Medium 1");
    EXPECT_EQ(S::sMoveCounter, SceneMakeScript::sMoveCounter[S::sCurrentSceneNumber]) << "the pack level's own budget";
    EXPECT_EQ(game.StoredString("PackPlaying"), "Medium");
    EXPECT_EQ(game.StoredInt("CompleteScene"), kLastOwnLevel);
}

TEST(Packs, TheLevelSelectOpenedOverTheFinalScreenLeadsIntoAPack) {
    PlayGame game({.completeScene = kLastOwnLevel});
    ASSERT_GE(game.StepUntilStatus(GSE::GAME_END, 10), 0);
    // Escape brings up the menu over the final screen, so the levels button can be pressed without
    // pressing the menu button first.
    game.runner().engine().GetInput().QueueKey("Escape");
    game.Step();
    game.Press("MenuButton/MenuPanel/LevelsButton");
    game.Press("MenuButton/LevelSelect/Tab_Easy");
    // Cells are numbered from 1 by their place on the page, so PackCell_1 on the first page is
    // level index 0.
    game.Press("MenuButton/LevelSelect/PackCell_1");
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(game.Instances("FinishObject"), 0);
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kEasy, 0));
    EXPECT_EQ(game.StoredString("PackPlaying"), "Easy");
}

TEST(Packs, AWinMovesOnlyThePacksProgressAndTheGameReopensInThePack) {
    PlayGame game(InPack(kEasy, 4));
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kEasy, 4));
    game.Step();
    EXPECT_EQ(game.LevelLabel(), "Easy 5");
    // Left solved, a pack level's board carries the donut into the basket.
    RollAndWait(game);
    EXPECT_EQ(game.CountStatus("BASKET_IN"), 1);
    EXPECT_EQ(game.StoredInt(PackProgress::ClearedKey(kEasy)), 5);
    // Star keys count levels from 1: the level at index 4 is kept as "Easy_5". A win without hints
    // here earns three stars, against one for the hinted win further down.
    EXPECT_EQ(game.StoredInt("PackStars.Easy_5"), 3);
    // The own levels end at 29, so 30 is the first number past them. The default of 0 covers a key
    // that was never written.
    EXPECT_EQ(game.StoredInt("Stars_30", 0), 0) << "a pack level's stars are kept under the pack's keys";
    EXPECT_EQ(game.StoredInt("CompleteScene"), kLastOwnLevel);
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kEasy, 5));

    // The restart has only the settings file to go by: "PackPlaying" gives the pack and its
    // cleared count, now 5, gives the level.
    game.Reopen();
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step();
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kEasy, 5));
    EXPECT_EQ(game.LevelLabel(), "Easy 6");
    EXPECT_EQ(game.StoredInt("CompleteScene"), kLastOwnLevel);
}

TEST(Packs, ALostTryCostsALifeStartsTheRefillClockAndTriesTheSameLevelAgain) {
    PlayGame game(InPack(kHard, 0, /*scramble=*/true));
    ASSERT_TRUE(game.WaitForPuzzle());
    const int level = S::sCurrentSceneNumber;
    EXPECT_EQ(level, LevelPacks::TableIndex(kHard, 0));
    game.Step();
    EXPECT_EQ(game.scene().Find("NextLifeLabel")->text->text, "") << "full lives: no clock";
    RollAndWait(game);  // the scrambled start never wins
    EXPECT_EQ(game.CountStatus("BASKET_IN"), 0);
    EXPECT_EQ(game.StoredInt("RemainLife"), 5);
    game.Step();
    // rfind from position 0 can match only at the very start, so this checks the prefix and leaves
    // the changing time out of the comparison.
    EXPECT_EQ(game.scene().Find("NextLifeLabel")->text->text.rfind("next in ", 0), 0u) << "the refill clock counts down";
    // The pieces have to fall away and the board has to be built and scrambled again, hence a
    // limit of 1200 frames.
    ASSERT_TRUE(game.WaitForPuzzle(60 * 20));
    EXPECT_EQ(S::sCurrentSceneNumber, level) << "the same pack level again";
    EXPECT_EQ(game.StoredInt(PackProgress::ClearedKey(kHard)), 0);
    EXPECT_EQ(game.StoredInt("CompleteScene"), kLastOwnLevel);
}

TEST(Packs, WithNoLifeLeftTheVideoOfferComesFirstAndThenThePackLevel) {
    PlayGame game(InPack(kHard, 2, /*scramble=*/false, /*lives=*/0));
    // With no life the game stops at the offer before any puzzle is built, so waiting for a puzzle
    // here would fail. The label already names the level due: two cleared gives "Hard 3".
    ASSERT_GE(game.StepUntilStatus(GSE::DONUTS_ZERO, 10), 0);
    game.Step();
    ASSERT_EQ(game.Instances("AdsBoard"), 1);
    EXPECT_EQ(game.LevelLabel(), "Hard 3");
    game.Step(60);  // the first video loads while the board shows
    game.Press("AdsBoard(Clone)/YesButton");
    ASSERT_TRUE(game.WaitForPuzzle(60 * 60));
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kHard, 2));
    EXPECT_EQ(game.StoredInt("RemainLife"), S::MAX_LIFE);
}

TEST(Packs, APieceCardIntroducesAKindTheBoardHoldsForTheFirstTime) {
    PlayOptions options = InPack(kEasy, 0);
    // The kinds of piece now count as not yet met, which is what makes a card appear.
    options.metPieces = false;
    PlayGame game(options);
    ASSERT_GE(game.StepUntil([&] { return game.Instances("PieceCard") == 1; }, 600), 0);
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kEasy, 0));
}

TEST(Packs, HintsAndUndoWorkInAPackLevelAndAHintedWinEarnsOneStar) {
    PlayGame game(InPack(kMedium, 0, /*scramble=*/true));
    ASSERT_TRUE(game.WaitForPuzzle());
    // WinningTaps gives a pointer, and the test must stop here on null because the list is
    // dereferenced below.
    ASSERT_NE(LevelPacks::WinningTaps(S::sCurrentSceneNumber), nullptr);
    // A slide of the tile the hint points at, taken back.
    const int budget = S::sMoveCounter;
    // The first entry is the first tap of the solution from the scrambled start, so it is a tile
    // that can move at this point.
    const auto [line, column] = LevelPacks::WinningTaps(S::sCurrentSceneNumber)->front();
    game.Tap(game.Tile(line, column).WorldPosition().xy());
    game.Step(kSlideFrames);
    auto undos = [&] {
        int n = 0;
        for (const std::string& l : game.log().Lines()) n += l.rfind("undo:(", 0) == 0 ? 1 : 0;
        return n;
    };
    // The test compares with a count taken just before the press, so one undo must add exactly one
    // line whatever the log held already.
    const int undone = undos();
    game.Press("UndoButton");
    game.Step(kSlideFrames);
    EXPECT_EQ(undos(), undone + 1);
    EXPECT_EQ(S::sMoveCounter, budget);

    // The undo has brought the board back to its scrambled start, so the hints play the solution
    // from its first tap.
    ASSERT_TRUE(game.WinByHints());
    EXPECT_EQ(LevelRecords::sLastStars, 1);
    EXPECT_EQ(game.StoredInt("PackStars.Medium_1"), 1);
    EXPECT_EQ(game.StoredInt(PackProgress::ClearedKey(kMedium)), 1);
}

TEST(Packs, TheLevelSelectShowsEachPacksProgressAPageAtATime) {
    PlayOptions options = InPack(kEasy, 33);
    // The init-capture copies the old seed before the assignment replaces it. Calling options.seed
    // from inside the new function through a reference would make it call itself.
    options.seed = [seed = options.seed](platform::SettingsStore& s) {
        seed(s);
        s.SetInt("PackStars.Easy_31", 2);
        s.SetInt("PackStars.Easy_33", 3);
    };
    PlayGame game(options);
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step();
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/LevelsButton");
    platform::GameObject* select = game.scene().FindPath("MenuButton/LevelSelect");
    ASSERT_TRUE(select->IsActive());
    auto* script = select->GetBehaviour<LevelSelectScript>();
    // Easy's level 34 is due: the page of levels 31 to 60.
    EXPECT_EQ(script->Tab(), kEasy);
    // Pages count from zero and hold 30 levels: index 33 gives page 33 / 30 = 1 and place 33 % 30
    // + 1 = 4, the fourth cell checked below.
    EXPECT_EQ(script->Page(), 1);
    EXPECT_EQ(select->Find("Title")->text->text, "Easy 31-60");
    EXPECT_FALSE(select->Find("LevelCell_1")->IsActive());
    struct Cell { int place; const char* sprite; const char* number; bool stars; };
    // On this page place p is level 30 + p. Levels 31 and 33 are cleared and have seeded stars, 34
    // is due and so open but without stars, and 35 is locked and shows no number.
    for (const Cell& c : {Cell{1, "level_cell", "31", true}, Cell{3, "level_cell", "33", true},
                          Cell{4, "level_cell", "34", false}, Cell{5, "level_cell_locked", "", false}}) {
        platform::GameObject* cell = select->Find("PackCell_" + std::to_string(c.place));
        ASSERT_NE(cell, nullptr) << c.place;
        EXPECT_EQ(cell->sprite->sprite, c.sprite) << c.place;
        EXPECT_EQ(cell->Find("Number")->text->text, c.number) << c.place;
        EXPECT_EQ(cell->Find("Star1")->IsActive(), c.stars) << c.place;
    }
    game.Press("MenuButton/LevelSelect/PagePrev");
    EXPECT_EQ(script->Page(), 0);
    EXPECT_EQ(select->Find("PackCell_1/Number")->text->text, "1");
    // There is no page before the first, so the button back is hidden.
    EXPECT_FALSE(select->Find("PagePrev")->IsActive());

    // The game's own levels, all cleared; then Hard, open from its first level.
    game.Press("MenuButton/LevelSelect/Tab_Levels");
    EXPECT_TRUE(select->Find("LevelCell_29")->IsActive());
    EXPECT_TRUE(select->Find("LevelCell_29/Star1")->IsActive());
    EXPECT_FALSE(select->Find("PackCell_1")->IsActive());
    game.Press("MenuButton/LevelSelect/Tab_Hard");
    EXPECT_EQ(select->Find("Title")->text->text, "Hard 1-30");
    // Nothing is cleared in Hard, so only the level due is open and the one after it is locked.
    EXPECT_EQ(select->Find("PackCell_1")->sprite->sprite, "level_cell");
    EXPECT_EQ(select->Find("PackCell_2")->sprite->sprite, "level_cell_locked");
    game.Press("MenuButton/LevelSelect/PackCell_1");
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kHard, 0));
    EXPECT_EQ(game.StoredString("PackPlaying"), "Hard");
    EXPECT_EQ(game.StoredInt(PackProgress::ClearedKey(kEasy)), 33) << "leaving a pack keeps its progress";
}

TEST(Packs, StayLockedUntilTheGamesOwnLevelsAreCleared) {
    PlayGame game({.completeScene = 5});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/LevelsButton");
    game.Press("MenuButton/LevelSelect/Tab_Easy");
    platform::GameObject* select = game.scene().FindPath("MenuButton/LevelSelect");
    EXPECT_EQ(select->Find("PackCell_1")->sprite->sprite, "level_cell_locked");
    game.Press("MenuButton/LevelSelect/PackCell_1");
    // An accepted choice would have left the select and started a pack level; here it stays open
    // and the scene number stays at 6.
    EXPECT_TRUE(select->IsActive()) << "a locked pack stays shut";
    EXPECT_EQ(S::sCurrentSceneNumber, 6);
}

TEST(Packs, TheLastLevelOfAPackEndsOnAScreenThatLeadsBackToThePacks) {
    PlayGame game(InPack(kEasy, 0));
    game.Step();
    const int size = LevelPacks::Size(kEasy);
    // size - 1 is stored below as the cleared count, so an empty pack would give -1.
    ASSERT_GT(size, 0);
    // The player comes back at the pack's last level.
    auto& store = game.runner().engine().Settings();
    // With size - 1 levels cleared, the level due is the last one. The value is saved before
    // Reopen because the restarted game takes its progress from the settings file.
    store.SetInt(PackProgress::ClearedKey(kEasy), size - 1);
    store.Save();
    game.Reopen();
    ASSERT_TRUE(game.WaitForPuzzle());
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kEasy, size - 1));
    RollAndWait(game);
    // The end status comes only after the won level's pieces have left the screen, so up to 600
    // further frames are allowed.
    ASSERT_GE(game.StepUntilStatus(GSE::GAME_END, 60 * 10), 0);
    game.Step();
    // The count now equals the pack's size, so no level index is left to open, and the final
    // screen comes in place of a next level.
    EXPECT_EQ(game.StoredInt(PackProgress::ClearedKey(kEasy)), size);
    EXPECT_EQ(game.StoredInt("CompleteScene"), kLastOwnLevel);
    ASSERT_EQ(game.Instances("FinishObject"), 1);
    EXPECT_EQ(game.scene().FindPath("FinishObject(Clone)/CanvasThanks/Title")->text->text, "Well done!");
    EXPECT_EQ(game.scene().FindPath("FinishObject(Clone)/PackButton_Easy/Progress")->text->text,
              std::to_string(size) + "/" + std::to_string(size));

    game.Press("FinishObject(Clone)/PackButton_Hard");
    ASSERT_TRUE(game.WaitForPuzzle());
    // Hard has no stored progress, so its button enters at the first level, and "PackPlaying"
    // moves from Easy to Hard.
    EXPECT_EQ(S::sCurrentSceneNumber, LevelPacks::TableIndex(kHard, 0));
    EXPECT_EQ(game.StoredString("PackPlaying"), "Hard");
}

}  // namespace
}  // namespace play
