/*
 * Counts through the settings of the tiles that turn or mirror but cannot slide, replays each
 * setting from the level's start, and keeps one tap list per distinct look.
 */
#include "app/checker/TurnSettings.h"

#include <set>
#include <string>
#include <utility>

namespace checker {

using tapboard::Tap;
using tapboard::TapBoard;
using tapboard::TapTile;

std::optional<std::vector<std::vector<Tap>>> TurnSettings(int index, const TapBoard& start) {
    std::vector<std::pair<Tap, int>> dials;  // cell, settings it has
    long settings = 1;
    for (int l = 0; l < start.Lines(); ++l)
        for (int c = 0; c < start.Columns(); ++c) {
            const TapTile& t = start.At(l, c);
            if (t.empty || start.CanSlide(l, c, 1) || (!t.turns && !t.mirrors)) continue;
            dials.push_back({{l, c}, t.turns ? 4 : 2});
            settings *= dials.back().second;
            // Checked after each tile, so the product stays small however many tiles there are.
            if (settings > kTurnSettingLimit) return std::nullopt;
        }
    std::vector<std::vector<Tap>> found;
    std::set<std::string> looks;
    for (long n = 0; n < settings; ++n) {
        std::vector<Tap> taps;
        long rest = n;
        // Reads `n` as digits, one per tile, each giving that tile's number of taps. With tiles of
        // 4 and 2 settings, n = 6 gives 6 % 4 = 2 taps on the first and 6 / 4 = 1 on the second.
        for (const auto& [cell, count] : dials) {
            for (long k = 0; k < rest % count; ++k) taps.push_back(cell);
            rest /= count;
        }
        TapBoard after;
        tapboard::ReplayPlayerTaps(index, taps, &after);
        // Tiles that look the same whatever their turn make many settings one layout.
        if (looks.insert(after.Looks()).second) found.push_back(std::move(taps));
    }
    return found;
}

}  // namespace checker
