/*
 * Stores proved wins as text lines and turns them back into wins the hints can use. KeepWin
 * rewrites the whole text under its key. OwnWinsOf matches a level's layout to a kept code, parses
 * that code's tap line and also searches for taps that lead to the solved board. Each candidate is
 * replayed before it is accepted, so stored text alone never makes a win.
 */
#include "game/editor/OwnLevelWins.h"

#include <algorithm>
#include <sstream>

#include "game/editor/OwnLevels.h"
#include "model/board/HintSearch.h"
#include "model/levels/LevelBoards.h"
#include "model/levels/LevelCode.h"

namespace own_levels {

namespace {

std::vector<std::string> Lines(const platform::SettingsStore& store) {
    std::vector<std::string> out;
    std::istringstream lines(store.GetString(kWinsKey, ""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// With no space in the line, find gives npos and the whole line is the code.
std::string CodeOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// The taps of a line, or none when one is damaged.
std::optional<std::vector<tapboard::Tap>> TapsOf(const std::string& line) {
    // A line holding just its code has nothing at size + 1, and substr would throw past the end,
    // so the start is capped at the line's length.
    std::istringstream words(line.substr(std::min(line.size(), CodeOf(line).size() + 1)));
    std::vector<tapboard::Tap> taps;
    for (std::string word; words >> word;) {
        tapboard::Tap t;
        char comma = 0;
        std::istringstream cell(word);
        if (!(cell >> t.first >> comma >> t.second) || comma != ',' || t.first < 0 || t.second < 0) return std::nullopt;
        taps.push_back(t);
    }
    return taps;
}

// A level as the board model plays it, from its table entry alone.
model::Level AsLevel(const TableLevel& table, const std::vector<tapboard::Tap>& winningTaps) {
    model::Level level;
    level.inTable = true;
    level.table = table;
    level.winKnown = true;
    level.winningTaps = winningTaps;
    return level;
}

}  // namespace

void KeepWin(platform::SettingsStore& store, const std::string& code, const std::vector<tapboard::Tap>& taps) {
    const std::vector<std::string> kept = Codes(store);
    std::string joined;
    // The old line of this code and those of dropped codes are left out. Keep must come before
    // KeepWin for a new code, or the next KeepWin for another code drops its line.
    for (const std::string& line : Lines(store)) {
        const std::string c = CodeOf(line);
        if (c != code && std::find(kept.begin(), kept.end(), c) != kept.end()) joined += line + "\n";
    }
    joined += code;
    for (auto [line, column] : taps) joined += " " + std::to_string(line) + "," + std::to_string(column);
    store.SetString(kWinsKey, joined + "\n");
    store.Save();
}

std::optional<OwnWins> OwnWinsOf(const platform::SettingsStore& store, const TableLevel& level) {
    const std::optional<std::string> layout = model::LayoutCode(level);
    if (!layout) return std::nullopt;
    std::optional<std::string> code;
    // Codes run oldest first and the loop does not stop at a match, so the newest kept code with
    // this layout wins.
    for (const std::string& kept : Codes(store))
        if (model::LayoutCode(model::DecodeLevel(kept).level->level) == layout) code = kept;
    if (!code) return std::nullopt;

    OwnWins own;
    auto add = [&](const std::vector<tapboard::Tap>& taps) {
        int slides = 0;
        if (!tapboard::ReplayPlayerTaps(AsLevel(level, taps), taps, nullptr, &slides) || slides > level.moves) return;
        if (own.known.wins.empty()) own.winningTaps = taps;
        own.known.wins.push_back({taps, slides, true});
    };
    // The proof's own taps first: the fewest slides it proved.
    for (const std::string& line : Lines(store))
        if (CodeOf(line) == *code)
            if (auto taps = TapsOf(line)) add(*taps);
    // The board as built, reached from the scramble as the hints would reach it.
    const model::Level solved = AsLevel(level, {});
    tapboard::HintGoal goal(tapboard::SolvedBoard(solved), level.moves);
    if (auto taps = tapboard::TapsToGoal(goal, tapboard::ScrambledBoard(solved), level.moves)) add(*taps);
    if (own.known.wins.empty()) return std::nullopt;
    return own;
}

}  // namespace own_levels
