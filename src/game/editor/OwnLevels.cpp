/*
 * Reads and rewrites the player's level codes as one newline-separated text; Keep starts from
 * Codes, so lines that do not decode vanish from the store at the next Keep.
 */
#include "game/editor/OwnLevels.h"

#include <algorithm>
#include <sstream>

namespace own_levels {

std::vector<std::string> Codes(const platform::SettingsStore& store) {
    std::vector<std::string> out;
    std::istringstream lines(store.GetString(kLevelsKey, ""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && model::DecodeLevel(line).level) out.push_back(line);
    return out;
}

void Keep(platform::SettingsStore& store, const std::string& code) {
    std::vector<std::string> codes = Codes(store);
    std::erase(codes, code);
    codes.push_back(code);
    // The front holds the oldest: 13 codes with a limit of 12 lose codes[0].
    if (codes.size() > kMaxLevels) codes.erase(codes.begin(), codes.end() - static_cast<long>(kMaxLevels));
    std::string joined;
    for (const std::string& c : codes) joined += c + "\n";
    store.SetString(kLevelsKey, joined);
    store.Save();
}

std::string LinkOf(const std::string& code) { return "index.html#level=" + code; }

}  // namespace own_levels
