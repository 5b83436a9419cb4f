/*
 * Fills the daily calendar from the stored records and the clock, and starts the puzzle of a
 * chosen day. Refresh makes the cells on its first call, then sets every cell and label anew from
 * today's date. firstShown_ links the parts: Refresh sets it, the cells' click handlers turn it
 * into a date, and Update compares it with the clock to notice a new day. Both the cells and the
 * today button end in Play, which decides whether the level may be changed.
 */
#include "game/ui/DailyScript.h"

#include <string>

#include "game/flow/DailyRecords.h"
#include "game/flow/LevelChange.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/DailyLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/ui/LocalizeScript.h"
#include "game/ui/LocalizedTextScript.h"
#include "game/ui/MenuScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

using S = StatusControlScript;

namespace {

constexpr float kPitch = 0.64f;
// Frames between two looks at the clock: the new day is shown within a second of midnight.
constexpr int kLookEvery = 60;
constexpr float kTopRow = 1.3f;  // from the panel's centre

std::string CellName(int n) { return "DayCell_" + std::to_string(n + 1); }

// The day of cell n: the last cell is today.
model::CivilDate DayOfCell(const model::CivilDate& today, int n) {
    // With 30 days, n = 29 takes off 0 and gives today, while n = 0 takes off 29.
    return model::DateOfDay(model::DayNumber(today) - (DailyScript::kDays - 1 - n));
}

long long MondayOf(const model::CivilDate& day) { return model::DayNumber(day) - model::Weekday(day); }

std::string Days(int n, bool japanese) {
    if (japanese) return std::to_string(n) + "日";
    return std::to_string(n) + (n == 1 ? " day" : " days");
}

}  // namespace

void DailyScript::MakeCells() {
    // Set before the attempt, so a missing template is logged once and not tried again at each
    // refresh; Refresh then skips the cells it cannot find.
    made_ = true;
    try {
        for (int n = 0; n < kDays; ++n) {
            platform::GameObject& cell = scene().Instantiate("DailyCell", gameObject().WorldPosition(), 0.0f, &gameObject());
            cell.SetName(CellName(n));
            // The date is worked out at the click, not stored in the handler, so the same cell
            // plays the right day after the calendar has moved on.
            if (cell.pointer)
                cell.pointer->onClick = [this, n] { Play(model::DateOfDay(firstShown_ + n)); };
        }
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("no daily calendar: ") + e.what());
    }
}

void DailyScript::Refresh() {
    if (!made_) MakeCells();
    const model::CivilDate today = DailyRecords::Today();
    const bool available = DailyLevels::PoolSize() > 0;
    firstShown_ = model::DayNumber(DayOfCell(today, 0));
    const long long firstMonday = MondayOf(DayOfCell(today, 0));
    for (int n = 0; n < kDays; ++n) {
        platform::GameObject* cell = gameObject().Find(CellName(n));
        if (cell == nullptr) continue;
        const model::CivilDate day = DayOfCell(today, n);
        // Rows count weeks from the Monday of the oldest day's week. If the oldest day has weekday
        // 2, today lies 2 + 29 = 31 days after that Monday, so it goes in row 31 / 7 = 4, at a
        // height of 1.3 - 4 * 0.64 = -1.26.
        const int row = static_cast<int>((MondayOf(day) - firstMonday) / 7);
        cell->SetLocalPosition({(model::Weekday(day) - 3) * kPitch, kTopRow - row * kPitch, 0});
        const int stars = DailyRecords::Stars(day);
        // Today's look comes first, whether or not it has been won; its stars below still show the
        // result.
        if (cell->sprite)
            cell->sprite->sprite = n == kDays - 1 ? "daily_cell_today" : stars > 0 ? "level_cell" : "daily_cell_missed";
        if (platform::GameObject* shown = cell->Find("Number"); shown && shown->text) shown->text->text = std::to_string(day.day);
        for (int s = 1; s <= 3; ++s)
            if (platform::GameObject* star = cell->Find("Star" + std::to_string(s))) {
                star->SetActive(stars > 0);
                if (star->sprite) star->sprite->sprite = s <= stars ? "star_full" : "star_empty";
            }
        cell->SetActive(available);
    }
    if (platform::GameObject* streak = gameObject().Find("Streak")) {
        if (!available) {
            LocalizedTextScript::Set(*streak, "今日のパズルはありません", "No daily puzzle");
        } else {
            const int now = DailyRecords::Streak(today), best = DailyRecords::BestStreak();
            LocalizedTextScript::Set(*streak, "連続 " + Days(now, true) + " ・ 最高 " + Days(best, true),
                                     "Streak: " + Days(now, false) + " · best " + Days(best, false));
        }
    }
    if (platform::GameObject* span = gameObject().Find("Span"); span && span->text)
        span->text->text = model::IsoText(DayOfCell(today, 0)) + " - " + model::IsoText(today);
    if (platform::GameObject* button = gameObject().Find("TodayButton/Label")) {
        if (DailyRecords::Stars(today) > 0)
            LocalizedTextScript::Set(*button, "今日のパズルをもう一度", "Today's puzzle again");
        else
            LocalizedTextScript::Set(*button, "今日のパズルを遊ぶ", "Play today's puzzle");
    }
}

void DailyScript::Update(float) {
    if (!made_ || ++framesSinceLook_ < kLookEvery) return;
    framesSinceLook_ = 0;
    // The last cell's day is firstShown_ + 29. With firstShown_ at 971 that is day 1000, so the
    // calendar is redrawn once the clock gives 1001, and firstShown_ becomes 972.
    if (model::DayNumber(DailyRecords::Today()) != firstShown_ + kDays - 1) Refresh();
}

void DailyScript::OnClickToday() { Play(DailyRecords::Today()); }

void DailyScript::Play(const model::CivilDate& day) {
    auto close = [this] {
        if (platform::GameObject* menu = gameObject().Parent())
            if (auto* m = menu->GetBehaviour<MenuScript>()) m->OnClickClose();
    };
    const model::Level& shown = LevelLookup::Current();
    // This day's puzzle is already on the board and still in the MADE_PUZZLE state, so closing the
    // menu is enough. The test stands before CanLeave because nothing has to be left.
    if (shown.daily && *shown.daily == day && S::sGameStatus == S::MADE_PUZZLE) {
        close();
        return;
    }
    if (!level_change::CanLeave()) {
        platform::Log::Info("daily puzzle waits for the puzzle in play");
        return;
    }
    // Read only for the wording of the log line below; DailyLevels::Play is given the day alone.
    const bool replay = DailyRecords::Stars(day) > 0;
    // On failure the menu stays open and the present level is not left, since both steps come
    // after this point.
    if (!DailyLevels::Play(day)) return;
    platform::Log::Info("daily: " + model::IsoText(day) + (replay ? " as a replay" : " as the daily"));
    close();
    level_change::Leave();
}
