#include "game/board/LevelGoals.h"

#include <map>
#include <memory>
#include <string>

#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/levels/Solutions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace tapboard {

HintGoal* LevelGoal(int level) {
    static std::map<int, std::unique_ptr<HintGoal>> goals;
    static Solutions solutions;
    static bool read = false;
    if (level < 0 || level >= static_cast<int>(SceneMakeScript::sMoveCounter.size())) return nullptr;
    if (auto it = goals.find(level); it != goals.end()) return it->second.get();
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
    // A pack level carries its own winning taps; the game's levels have theirs in the file.
    const std::vector<Tap>* taps = LevelPacks::WinningTaps(level);
    if (taps == nullptr) {
        auto it = solutions.find(level);
        if (it == solutions.end()) return nullptr;
        taps = &it->second.taps;
    }
    TapBoard goal;
    if (!ReplayPlayerTaps(level, *taps, &goal)) return nullptr;
    auto made = std::make_unique<HintGoal>(goal, SceneMakeScript::sMoveCounter[level]);
    return goals.emplace(level, std::move(made)).first->second.get();
}

int FewestSlides(int level) {
    static std::map<int, int> fewest;
    if (auto it = fewest.find(level); it != fewest.end()) return it->second;
    HintGoal* goal = LevelGoal(level);
    if (goal == nullptr) return -1;
    goal->CompleteTable();
    const Hint h = goal->Next(TapBoard::ScrambledLevel(level), SceneMakeScript::sMoveCounter[level]);
    const int slides = h.kind == Hint::Kind::NoWin ? -1 : h.slides;
    fewest[level] = slides;
    return slides;
}

}  // namespace tapboard
