// The daily puzzle in the real game: the day's level picked by the date alone, played from
// --daily or the calendar as a replay is (no progress moves), its stars under the day's key,
// the streak counted once a day, and the calendar of the last 30 days with its marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/DailyRecords.h"
#include "game/levels/DailyLevels.h"
#include "game/levels/LevelLookup.h"
#include "model/daily/CivilDate.h"
#include "model/levels/CellCode.h"
#include "platform/Clock.h"
#include "platform/clock/PackedDate.h"
#include "scenario/support/PlayKit.h"

namespace {

using model::CivilDate;
using play::PlayGame;
using play::PlayOptions;

// Noon lies twelve hours from either midnight, so the time a test plays through stays far from a
// change of date. The test that wants midnight builds its own ticks at 23:59:30.
std::int64_t NoonUtc(const CivilDate& day) { return platform::clock::CivilToTicks(day.year, day.month, day.day, 12); }

// The level on the board as a player tells one from another: board, donut, basket, budget.
std::string Shown(const model::Level& level) {
    std::string text;
    // Each cell code is followed by a space, line after line, so two neighbouring codes cannot run
    // together into a text that another board would also give.
    for (int l = 0; l < level.table.board.Lines(); ++l)
        for (int c = 0; c < level.table.board.Columns(); ++c) text += CellCode(level.table.board.at(l, c)) + " ";
    return text + "/ " + std::to_string(level.table.donut) + " " + std::to_string(level.table.basket) + " " +
           std::to_string(level.table.moves);
}

// Wins the day's puzzle on screen by the taps its pool proved, with the fewest slides.
void WinByItsProvedTaps(PlayGame& game, const CivilDate& day) {
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void and hands nothing back.
    const auto proved = DailyLevels::For(day);
    ASSERT_TRUE(proved);
    // The taps are order-dependent: the tile is looked up anew at each step, because the slides
    // before it may have changed what stands at that line and column. The frames stepped after
    // each tap let its slide finish before the next one.
    for (auto [line, column] : proved->winningTaps) {
        game.Tap(game.Tile(line, column).WorldPosition().xy());
        game.Step(play::kSlideFrames);
    }
    // Taken before the roll, so the wait below looks for one catch more than before and does not
    // stop at one already counted.
    const int wins = game.CountStatus("BASKET_IN");
    PlayGame::Roll();
    ASSERT_GE(game.StepUntil([&] { return game.CountStatus("BASKET_IN") > wins; }, 60 * 30), 0);
    // Callers read the stored stars and streak straight after this helper, so the win gets 180
    // more frames to play on past the catch.
    game.Step(60 * 3);
}

TEST(DailyPuzzle, ADateOpensTheSameLevelInEveryGameAndTheNextDayAnother) {
    const CivilDate days[] = {{2027, 3, 9}, {2027, 3, 10}};
    std::vector<std::string> shown;
    // The day is the outer loop and the clock the inner one, so shown[0] and shown[1] are 9 March
    // under two clocks, and shown[2] and shown[3] are 10 March.
    for (const CivilDate& day : days)
        // Two games on different days of the clock: the pick hangs on the date asked alone.
        for (const CivilDate& today : {CivilDate{2027, 3, 10}, CivilDate{2028, 7, 1}}) {
            SCOPED_TRACE(model::IsoText(day) + " on " + model::IsoText(today));
            PlayGame game(PlayOptions{.completeScene = 4, .scramble = true, .daily = model::IsoText(day),
                                      .clockUtc = NoonUtc(today)});
            ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
            game.Step();
            const model::Level& level = LevelLookup::Current();
            ASSERT_TRUE(level.daily);
            EXPECT_EQ(*level.daily, day);
            // The label gives month and day without leading zeros, as in "Daily 3/9".
            EXPECT_EQ(game.LevelLabel(), "Daily 3/" + std::to_string(day.day));
            shown.push_back(Shown(level));
        }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[2], shown[3]);
    EXPECT_NE(shown[0], shown[2]);
}

TEST(DailyPuzzle, AWinKeepsItsStarsUnderTheDaysKeyCarriesTheStreakOnceAndMovesNoProgress) {
    const CivilDate today{2027, 1, 5};
    PlayGame game(PlayOptions{.completeScene = 4,
                              .scramble = true,
                              .seed = [](platform::SettingsStore& store) {
                                  // A day is stored as year * 10000 + month * 100 + day, so
                                  // 20270104 is the day before the clock's date. The streak of 2
                                  // is therefore still alive, and a win today makes it 3.
                                  store.SetInt(DailyRecords::kStreakKey, 2);
                                  store.SetInt(DailyRecords::kStreakDayKey, 20270104);
                              },
                              .daily = "2027-01-05",
                              .clockUtc = NoonUtc(today)});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    WinByItsProvedTaps(game, today);
    // The keys are spelled out here, while the seed uses the constants, so renaming a stored key
    // fails the test instead of silently leaving saved records behind.
    EXPECT_EQ(game.StoredInt("Daily.Won.20270105"), 3);
    EXPECT_EQ(game.StoredInt("Daily.Streak"), 3) << "won today after yesterday";
    EXPECT_EQ(game.StoredInt("Daily.StreakDay"), 20270105);
    EXPECT_EQ(game.StoredInt("Daily.BestStreak"), 3);
    EXPECT_EQ(game.StoredInt("CompleteScene"), 4) << "the game's own progress stays";
    // With completeScene 4 the level due has index 5 and is labelled 6, so the star keys of both
    // numbers are checked.
    for (const char* key : {"Stars_5", "Stars_6", "PackLevel.Easy", "PackLevel.Medium", "PackLevel.Hard"})
        EXPECT_EQ(game.StoredInt(key), -100) << key;
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Step();
    EXPECT_EQ(game.LevelLabel(), "Level:6") << "then the level due";

    // Today's puzzle again from the menu: a replay, which counts no second day.
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/DailyButton");
    game.Press("MenuButton/DailyPanel/TodayButton");
    // The win stored above is what makes this a replay; for a day not yet won, the same button
    // logs "as the daily".
    EXPECT_TRUE(game.log().Contains("daily: 2027-01-05 as a replay"));
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    // Won by hints this time, not by the proved taps: whatever this win earns, the 3 stars already
    // stored must not drop.
    ASSERT_TRUE(game.WinByHints());
    game.Step(60 * 3);
    EXPECT_EQ(game.StoredInt("Daily.Streak"), 3);
    EXPECT_EQ(game.StoredInt("Daily.Won.20270105"), 3) << "the best stars stay";
    EXPECT_EQ(game.StoredInt("CompleteScene"), 4);
}

TEST(DailyPuzzle, AfterTheLastLevelADailyWinLeadsBackToTheFinalScreen) {
    // 28 is the index of the last level, so no level is due after the daily win and the game has
    // to end on GAME_END instead of making another puzzle.
    PlayGame game(PlayOptions{.completeScene = 28, .scramble = true, .daily = "2027-01-10",
                              .clockUtc = NoonUtc({2027, 1, 10})});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    WinByItsProvedTaps(game, {2027, 1, 10});
    ASSERT_GE(game.StepUntilStatus(play::GSE::GAME_END, 60 * 10), 0);
    EXPECT_EQ(game.StoredInt("CompleteScene"), 28);
    EXPECT_EQ(game.StoredInt("Daily.Won.20270110"), 3);
}

TEST(DailyCalendar, ShowsTheLast30DaysWithTheirMarksAndPlaysTheDayTapped) {
    const CivilDate today{2027, 1, 5};  // a Tuesday
    PlayGame game(PlayOptions{.completeScene = 4,
                              .scramble = true,
                              .seed = [](platform::SettingsStore& store) {
                                  store.SetInt("Daily.Won.20270101", 2);
                                  store.SetInt("Daily.Won.20261207", 3);
                                  store.SetInt("Daily.Won.20261206", 3);  // 30 days ago: not shown
                                  // The last counted day is 3 January and the clock says the 5th,
                                  // so the 4 no longer counts and the panel shows 0, while the
                                  // best of 6 is kept.
                                  store.SetInt(DailyRecords::kStreakKey, 4);
                                  store.SetInt(DailyRecords::kStreakDayKey, 20270103);  // yesterday missed
                                  store.SetInt(DailyRecords::kBestStreakKey, 6);
                              },
                              .clockUtc = NoonUtc(today)});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/DailyButton");
    platform::GameObject* panel = game.scene().FindPath("MenuButton/DailyPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsActive());
    EXPECT_EQ(panel->Find("Streak")->text->text, "Streak: 0 days · best 6 days") << "a missed day starts it again";
    // Both ends are included: 25 days of December, the 7th to the 31st, and 5 of January make 30.
    EXPECT_EQ(panel->Find("Span")->text->text, "2026-12-07 - 2027-01-05");
    EXPECT_EQ(panel->Find("DayCell_31"), nullptr);

    struct Mark {
        int cell;
        const char* number;
        const char* sprite;
        int stars;  // -1: none shown
    };
    // Cell n stands for the day 30 - n days ago: cell 30 is today, and cell 26 is four days back,
    // 1 January.
    const Mark marks[] = {
        {1, "7", "level_cell", 3},           // 2026-12-07, a Monday, 29 days ago
        {2, "8", "daily_cell_missed", -1},
        {26, "1", "level_cell", 2},          // 2027-01-01
        {29, "4", "daily_cell_missed", -1},  // yesterday
        {30, "5", "daily_cell_today", -1},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.cell);
        platform::GameObject* cell = panel->Find("DayCell_" + std::to_string(m.cell));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Number")->text->text, m.number);
        EXPECT_EQ(cell->sprite->sprite, m.sprite);
        for (int s = 1; s <= 3; ++s) {
            platform::GameObject* star = cell->Find("Star" + std::to_string(s));
            // Only a won day shows stars, and then all three are active: a win with 2 has two full
            // and one empty. Other days hide them, so their sprites are not checked.
            EXPECT_EQ(star->IsActive(), m.stars >= 0) << s;
            if (m.stars >= 0) EXPECT_EQ(star->sprite->sprite, s <= m.stars ? "star_full" : "star_empty") << s;
        }
    }
    // Under the weekdays, a week a line: the first Monday heads the first line, today (a
    // Tuesday) stands in the last one, beside yesterday and below the Tuesday a week before.
    auto at = [&](int cell) { return panel->Find("DayCell_" + std::to_string(cell))->LocalPosition(); };
    EXPECT_FLOAT_EQ(at(1).x, panel->Find("Weekday_Mon")->LocalPosition().x);
    EXPECT_FLOAT_EQ(at(30).x, panel->Find("Weekday_Tue")->LocalPosition().x);
    EXPECT_FLOAT_EQ(at(30).y, at(29).y);
    EXPECT_FLOAT_EQ(at(30).x, at(23).x);
    EXPECT_LT(at(30).y, at(23).y);
    EXPECT_LT(at(23).y, at(1).y);

    // Esc closes it as it closes the menu.
    game.runner().engine().GetInput().QueueKey("Escape");
    game.Step(2);
    EXPECT_FALSE(panel->IsActive());
    game.Step(play::kHoldOffFrames);  // a tap just after the panel closed reaches nothing

    // A day tapped is played: 2027-01-01 was won, so as a replay.
    game.Press("MenuButton");
    ASSERT_TRUE(game.scene().FindPath("MenuButton/MenuPanel")->IsActive()) << "menu";
    game.Press("MenuButton/MenuPanel/DailyButton");
    // The pointer found earlier still serves, since closing the panel makes it inactive and the
    // same object opens again.
    ASSERT_TRUE(panel->IsActive()) << "daily";
    game.Press("MenuButton/DailyPanel/DayCell_26");
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(game.log().Contains("daily: 2027-01-01 as a replay"));
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Step();
    EXPECT_EQ(game.LevelLabel(), "Daily 1/1");
    ASSERT_TRUE(LevelLookup::Current().daily);
    // The parentheses are needed because the preprocessor does not group by braces: without them
    // the commas in the date would split it into extra macro arguments.
    EXPECT_EQ(*LevelLookup::Current().daily, (CivilDate{2027, 1, 1}));
}

TEST(DailyCalendar, LeftOpenOverMidnightTurnsToTheNewDay) {
    PlayGame game(PlayOptions{.completeScene = 4, .scramble = true,
                              .clockUtc = platform::clock::CivilToTicks(2027, 1, 5, 23, 59, 30)});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Press("MenuButton");
    game.Press("MenuButton/MenuPanel/DailyButton");
    platform::GameObject* panel = game.scene().FindPath("MenuButton/DailyPanel");
    ASSERT_TRUE(panel && panel->IsActive());
    ASSERT_EQ(panel->Find("Span")->text->text, "2026-12-07 - 2027-01-05");

    // One minute takes the clock from 23:59:30 to 00:00:30 on 6 January with the panel still open.
    // The frames after it give the panel time to notice the new date.
    game.Clock().Advance(platform::kTicksPerMinute);
    game.Step(60 * 2);
    EXPECT_EQ(panel->Find("Span")->text->text, "2026-12-08 - 2027-01-06");
    EXPECT_EQ(panel->Find("DayCell_30/Number")->text->text, "6");
    // 5 January was cell 30 before midnight; the window moved on by a day, so it is now cell 29
    // and changes from today's mark to a missed one.
    EXPECT_EQ(panel->Find("DayCell_29")->sprite->sprite, "daily_cell_missed") << "yesterday, not won";
    // Today's button plays the day the calendar shows.
    game.Press("MenuButton/DailyPanel/TodayButton");
    EXPECT_TRUE(game.log().Contains("daily: 2027-01-06 as the daily"));
}

TEST(DailyCalendar, SpeaksJapanese) {
    PlayGame game(PlayOptions{.completeScene = 4, .scramble = true, .clockUtc = NoonUtc({2027, 1, 5}), .language = "ja"});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Press("MenuButton");
    EXPECT_EQ(game.scene().FindPath("MenuButton/MenuPanel/DailyButton/Label")->text->text, "デイリー");
    game.Press("MenuButton/MenuPanel/DailyButton");
    platform::GameObject* panel = game.scene().FindPath("MenuButton/DailyPanel");
    game.Step();
    EXPECT_EQ(panel->Find("Title")->text->text, "デイリーパズル");
    // No streak is seeded in this game, so both counts read 0.
    EXPECT_EQ(panel->Find("Streak")->text->text, "連続 0日 ・ 最高 0日");
    EXPECT_EQ(panel->Find("Weekday_Mon")->text->text, "月");
    EXPECT_EQ(panel->Find("TodayButton/Label")->text->text, "今日のパズルを遊ぶ");
    game.Press("MenuButton/DailyPanel/TodayButton");
    EXPECT_TRUE(game.log().Contains("daily: 2027-01-05 as the daily"));
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Step();
    // Only the word is translated; the date keeps its month/day form.
    EXPECT_EQ(game.LevelLabel(), "デイリー 1/5");
}

}  // namespace
