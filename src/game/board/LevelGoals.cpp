#include "game/board/LevelGoals.h"

#include <map>
#include <memory>
#include <string>

#include "game/board/LevelBoards.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace tapboard {

namespace {

// A level's goal as made from its winning taps and budget. The table of one process can hold
// other levels at the same index from game to game (a level pack's, or the checker's), so an
// entry counts only while the level's taps and budget are the ones it was made from.
struct GoalEntry {
    std::vector<Tap> taps;
    int budget = 0;
    std::unique_ptr<HintGoal> goal;
    int fewest = -2;  // -2: not worked out yet
};

const Solutions& StoredSolutions() {
    static Solutions solutions;
    static bool read = false;
    if (!read) {
        read = true;
        const std::string path = SolutionsPath(platform::Engine::Current().GetTemplates().Root());
        try {
            solutions = ReadSolutions(path);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("no hints: ") + e.what());
        }
        if (solutions.empty()) platform::Log::Error("no hints: no winning taps in " + path);
    }
    return solutions;
}

// The stored solution of one of the game's levels; null for a pack level or a level without one.
const Solution* StoredSolution(int level) {
    if (LevelPacks::PackOf(level) >= 0) return nullptr;
    auto it = StoredSolutions().find(level);
    return it == StoredSolutions().end() ? nullptr : &it->second;
}

const std::vector<Tap>* WinningTaps(int level) {
    // A pack level carries its own winning taps; the game's levels have theirs in the file.
    if (const std::vector<Tap>* taps = LevelPacks::WinningTaps(level)) return taps;
    const Solution* stored = StoredSolution(level);
    return stored ? &stored->taps : nullptr;
}

GoalEntry* Entry(int level) {
    static std::map<int, GoalEntry> goals;
    if (level < 0 || level >= static_cast<int>(SceneMakeScript::sMoveCounter.size())) return nullptr;
    const std::vector<Tap>* taps = WinningTaps(level);
    if (taps == nullptr) return nullptr;
    const int budget = SceneMakeScript::sMoveCounter[level];
    if (auto it = goals.find(level); it != goals.end() && it->second.taps == *taps && it->second.budget == budget)
        return &it->second;
    TapBoard goal;
    if (!ReplayPlayerTaps(level, *taps, &goal)) return nullptr;
    GoalEntry& entry = goals[level];
    entry = GoalEntry{*taps, budget, std::make_unique<HintGoal>(goal, budget)};
    return &entry;
}

}  // namespace

HintGoal* LevelGoal(int level) {
    GoalEntry* entry = Entry(level);
    return entry != nullptr ? entry->goal.get() : nullptr;
}

int FewestSlides(int level) {
    // The stored figure needs no table at all.
    if (const Solution* stored = StoredSolution(level); stored && stored->fewestSlides >= 0) return stored->fewestSlides;
    GoalEntry* entry = Entry(level);
    if (entry == nullptr) return -1;
    if (entry->fewest == -2) entry->fewest = SearchFewestSlides(*entry->goal, level, entry->budget);
    return entry->fewest;
}

int SearchFewestSlides(HintGoal& goal, int level, int budget) {
    return FewestSlidesFrom(goal, tapboard::ScrambledLevel(level), budget);
}

}  // namespace tapboard
