/*
 * Runs the level select panel: a grid of cells for the game's own levels or for one page of a
 * pack, with tabs, page buttons and a star total. The state is `tab_` (-1 for the game's own
 * levels, else the pack) and `page_`; the methods that change them call Refresh, which redraws the
 * whole panel from the two. The cells are made once, on the first Refresh, and afterwards only
 * shown, hidden and relabelled. A click on an open level ends in Choose, which sets what is played
 * next and then leaves the current level.
 */
#include "game/ui/LevelSelectScript.h"

#include <algorithm>
#include <functional>
#include <string>

#include "game/flow/LevelChange.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/LocalizedTextScript.h"
#include "game/ui/MenuScript.h"
#include "game/ui/StarMarkText.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

using S = StatusControlScript;

namespace {

constexpr int kLevels = 29;
constexpr int kColumns = 5;
constexpr float kPitch = 0.9f;
constexpr float kTop = 2.3f;  // the first line of cells, from the panel's centre

// MakeCells gives the cells these names and Refresh finds them by the same ones, so both must go
// through these helpers.
std::string CellName(int level) { return "LevelCell_" + std::to_string(level + 1); }
std::string PackCellName(int place) { return "PackCell_" + std::to_string(place + 1); }
std::string TabName(int tab) { return std::string("Tab_") + (tab < 0 ? "Levels" : LevelPacks::Info(tab).key); }

// Rounds up, so one level more than a full page makes a second page. At least 1 even for an empty
// pack, which keeps the clamp in TurnPage valid.
int Pages(int pack) { return std::max(1, (LevelPacks::Size(pack) + LevelSelectScript::kPageCells - 1) / LevelSelectScript::kPageCells); }

void OnClick(platform::GameObject* button, std::function<void()> click) {
    if (button != nullptr && button->pointer) button->pointer->onClick = std::move(click);
}

}  // namespace

void LevelSelectScript::MakeCells() {
    // Set before anything is built, so a missing template is logged once and not tried again at
    // every Refresh.
    made_ = true;
    const platform::Vec3 centre = gameObject().WorldPosition();
    auto place = [&](int n) {
        const int line = n / kColumns, column = n % kColumns;
        return platform::Vec3{centre.x + (column - (kColumns - 1) / 2.0f) * kPitch, centre.y + kTop - line * kPitch, 0};
    };
    try {
        for (int level = 0; level < kLevels; ++level) {
            platform::GameObject& cell = scene().Instantiate("LevelCell", place(level), 0.0f, &gameObject());
            cell.SetName(CellName(level));
            OnClick(&cell, [this, level] { Choose(level); });
        }
        // These take the same places as the cells above; Refresh shows only one of the two sets at
        // a time.
        for (int n = 0; n < kPageCells; ++n) {
            platform::GameObject& cell = scene().Instantiate("LevelCell", place(n), 0.0f, &gameObject());
            cell.SetName(PackCellName(n));
            OnClick(&cell, [this, n] {
                // Worked out at the click from the tab and page then shown, so one set of cells
                // serves every page of every pack.
                const int level = LevelPacks::TableIndex(tab_, page_ * kPageCells + n);
                if (level >= 0) Choose(level);
            });
        }
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("no level select: ") + e.what());
        return;
    }
    for (int tab = -1; tab < LevelPacks::kPacks; ++tab) OnClick(gameObject().Find(TabName(tab)), [this, tab] { ShowTab(tab); });
    OnClick(gameObject().Find("PagePrev"), [this] { TurnPage(-1); });
    OnClick(gameObject().Find("PageNext"), [this] { TurnPage(+1); });
}

// ShowTab opens a pack at the page its progress points to; for a pack level that page is then
// replaced by the one holding the current level, which may be an earlier one being replayed. The
// second Refresh is needed to show it.
void LevelSelectScript::ShowWhereThePlayerIs() {
    const int current = LevelPacks::PackOf(S::sCurrentSceneNumber);
    ShowTab(current);
    if (current >= 0) {
        page_ = LevelPacks::NumberOf(S::sCurrentSceneNumber) / kPageCells;
        Refresh();
    }
}

void LevelSelectScript::ShowTab(std::int32_t tab) {
    // A tab out of range, or a pack with no levels, falls back to the game's own levels.
    tab_ = tab >= 0 && tab < LevelPacks::kPacks && LevelPacks::Size(tab) > 0 ? tab : -1;
    // The cleared count, read as a number from 0, is the place just after that many levels. The
    // limit matters for a finished pack: 60 of 60 cleared gives 59, the last level, and not a page
    // past the end.
    page_ = tab_ >= 0 ? std::min(PackProgress::Cleared(tab_), LevelPacks::Size(tab_) - 1) / kPageCells : 0;
    Refresh();
}

void LevelSelectScript::TurnPage(std::int32_t step) {
    if (tab_ < 0) return;
    page_ = std::clamp(page_ + step, 0, Pages(tab_) - 1);
    Refresh();
}

// `index` finds the level in the whole table, `number` is what the player reads: in a pack they
// differ, as each pack counts from 1. A locked cell loses its number but can still be clicked;
// Choose turns that down.
void LevelSelectScript::ShowCell(platform::GameObject& cell, std::int32_t index, std::int32_t number) {
    const model::Level level = LevelLookup::At(index);
    const bool open = LevelRecords::Open(level);
    const bool cleared = LevelRecords::Cleared(level);
    const int stars = cleared ? LevelRecords::BestStars(level) : 0;
    if (cell.sprite) cell.sprite->sprite = open ? "level_cell" : "level_cell_locked";
    if (platform::GameObject* shown = cell.Find("Number"); shown && shown->text)
        shown->text->text = open ? std::to_string(number) : "";
    for (int s = 1; s <= LevelRecords::MAX_STARS; ++s)
        if (platform::GameObject* star = cell.Find("Star" + std::to_string(s))) {
            star->SetActive(cleared);
            if (star->sprite) star->sprite->sprite = s <= stars ? "star_full" : "star_empty";
        }
}

// The total is out of all the levels of the tab, so levels not yet cleared or still locked count
// toward the maximum.
std::string LevelSelectScript::StarTotal() const {
    int won = 0, levels = 0;
    if (tab_ < 0) {
        for (int level = 0; level < kLevels; ++level, ++levels) won += LevelRecords::BestStars(LevelLookup::At(level));
    } else {
        for (int number = 0; number < LevelPacks::Size(tab_); ++number, ++levels)
            won += LevelRecords::BestStars(LevelLookup::At(LevelPacks::TableIndex(tab_, number)));
    }
    return star_words::StarTotal(won, levels * LevelRecords::MAX_STARS);
}

void LevelSelectScript::Refresh() {
    if (!made_) MakeCells();
    // Checked before anything is drawn, as the title and page span below need a pack that has
    // levels.
    if (tab_ >= 0 && LevelPacks::Size(tab_) == 0) tab_ = -1;
    for (int level = 0; level < kLevels; ++level)
        if (platform::GameObject* cell = gameObject().Find(CellName(level))) {
            cell->SetActive(tab_ < 0);
            if (tab_ < 0) ShowCell(*cell, level, level + 1);
        }
    for (int n = 0; n < kPageCells; ++n)
        if (platform::GameObject* cell = gameObject().Find(PackCellName(n))) {
            const int number = page_ * kPageCells + n;
            // Negative past the pack's end, so the last page hides its spare cells, and negative
            // for every pack cell while the game's own levels are shown.
            const int level = tab_ >= 0 ? LevelPacks::TableIndex(tab_, number) : -1;
            cell->SetActive(level >= 0);
            if (level >= 0) ShowCell(*cell, level, number + 1);
        }
    for (int tab = -1; tab < LevelPacks::kPacks; ++tab)
        if (platform::GameObject* button = gameObject().Find(TabName(tab))) {
            button->SetActive(tab < 0 || LevelPacks::Size(tab) > 0);
            if (button->sprite) button->sprite->sprite = tab == tab_ ? "tab_button_on" : "tab_button";
        }
    if (platform::GameObject* prev = gameObject().Find("PagePrev")) prev->SetActive(tab_ >= 0 && page_ > 0);
    if (platform::GameObject* next = gameObject().Find("PageNext")) next->SetActive(tab_ >= 0 && page_ + 1 < Pages(tab_));
    if (platform::GameObject* total = gameObject().Find("StarTotal"); total && total->text)
        total->text->text = StarTotal();
    if (platform::GameObject* title = gameObject().Find("Title")) {
        if (tab_ < 0) {
            LocalizedTextScript::Set(*title, "レベル", "Levels");
        } else {
            // Counted from 1, and the end stops at the pack's size, so a last page that is not
            // full shows its true last number.
            const int first = page_ * kPageCells + 1;
            const std::string span = " " + std::to_string(first) + "-" +
                                     std::to_string(std::min(first + kPageCells - 1, LevelPacks::Size(tab_)));
            const LevelPacks::Shipped& pack = LevelPacks::Info(tab_);
            LocalizedTextScript::Set(*title, pack.jpn + span, pack.eng + span);
        }
    }
}

// `level` is an index into the whole table, for packs too. The checks that can refuse the choice
// come before any change, so a refused click leaves the pack and the replay as they were.
void LevelSelectScript::Choose(std::int32_t level) {
    const model::Level chosen = LevelLookup::At(level);
    if (!LevelRecords::Open(chosen)) {
        platform::Log::Info("level " + std::to_string(level + 1) + " is locked");
        return;
    }
    // The panel has to be a child of the object carrying the menu; otherwise nothing is closed.
    auto close = [this] {
        if (platform::GameObject* menu = gameObject().Parent())
            if (auto* m = menu->GetBehaviour<MenuScript>()) m->OnClickClose();
    };
    // The level already on the board is simply played on: no restart, and no need to ask whether
    // it can be left.
    if (level == S::sCurrentSceneNumber && S::sGameStatus == S::MADE_PUZZLE) {
        close();
        return;
    }
    if (!level_change::CanLeave()) {
        platform::Log::Info("level select waits for the puzzle in play");
        return;
    }
    // A pack's level makes its pack the one played on; the game's own level due leaves the
    // packs. A cleared level of the game's own is a replay within whatever is played.
    const int pack = chosen.pack;
    // Read before the pack is switched, since both the pack rule and the replay below depend on
    // it.
    const bool cleared = LevelRecords::Cleared(chosen);
    if (pack >= 0 && PackProgress::Playing() != pack) PackProgress::Play(pack);
    if (pack < 0 && !cleared && PackProgress::Playing() >= 0) PackProgress::Play(-1);
    // -1 stands for no replay. Set before leaving, so that whatever is built next already finds
    // the new choice.
    LevelRecords::sReplayLevel = cleared ? level : -1;
    platform::Log::Info(pack >= 0 ? std::string("level select: ") + LevelPacks::Info(pack).key + " level " +
                                        std::to_string(chosen.number + 1)
                                  : "level select: level " + std::to_string(level + 1));
    close();
    level_change::Leave();
}
