#include "model/levels/LevelGoals.h"

#include <map>
#include <memory>

#include "model/levels/LevelBoards.h"

namespace tapboard {

namespace {

// A level's goal as made from its winning taps, known wins and budget. The table of one
// process can hold other levels at the same index from game to game (a level pack's, or the
// checker's), so an entry counts only while they are the ones it was made from.
struct GoalEntry {
    std::vector<Tap> taps;
    std::vector<KnownWin> wins;
    int budget = 0;
    // The level value last matched: the game asks every frame, and a level with thousands
    // of wins is then not compared win by win again.
    const KnownWin* matchedWins = nullptr;
    std::unique_ptr<HintGoal> goal;
    int fewest = -2;  // -2: not worked out yet
};

GoalEntry* Entry(const model::Level& level) {
    static std::map<int, GoalEntry> goals;
    if (!level.HasWinningTaps()) return nullptr;
    const int budget = level.table.moves;
    if (auto it = goals.find(level.index); it != goals.end() && it->second.taps == level.winningTaps &&
                                           it->second.budget == budget &&
                                           it->second.wins.size() == level.known.wins.size()) {
        GoalEntry& entry = it->second;
        if (entry.matchedWins == level.known.wins.data() || entry.wins == level.known.wins) {
            entry.matchedWins = level.known.wins.data();
            return &entry;
        }
    }
    // Every known win; the winning taps' layout is one of them, or the only one known.
    std::vector<GoalLayout> layouts;
    TapBoard goal;
    if (!ReplayPlayerTaps(level, level.winningTaps, &goal)) return nullptr;
    layouts.push_back({goal, true});
    for (const KnownWin& w : level.known.wins) {
        TapBoard win;
        int slides = 0;
        if (!ReplayPlayerTaps(level, w.taps, &win, &slides) || slides > budget) continue;
        if (win.Looks() == goal.Looks()) layouts.front().robust = w.robust;
        else layouts.push_back({win, w.robust});
    }
    GoalEntry& entry = goals[level.index];
    entry = GoalEntry{level.winningTaps, level.known.wins, budget, level.known.wins.data(),
                      std::make_unique<HintGoal>(layouts, budget)};
    return &entry;
}

}  // namespace

HintGoal* LevelGoal(const model::Level& level) {
    GoalEntry* entry = Entry(level);
    return entry != nullptr ? entry->goal.get() : nullptr;
}

int FewestSlides(const model::Level& level) {
    // The stored figure needs no table at all (a level code carries one without the taps).
    if (level.inTable && level.fewestSlides >= 0) return level.fewestSlides;
    GoalEntry* entry = Entry(level);
    if (entry == nullptr) return -1;
    if (entry->fewest == -2) entry->fewest = SearchFewestSlides(*entry->goal, level);
    return entry->fewest;
}

int SearchFewestSlides(HintGoal& goal, const model::Level& level) {
    return FewestSlidesFrom(goal, ScrambledBoard(level), level.table.moves);
}

}  // namespace tapboard
