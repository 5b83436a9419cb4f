#pragma once
// A level played from outside the game's own levels and packs: from a level code
// (model/levels/LevelCode.h) or as a day's daily puzzle. It joins the level table after every
// other level and is played as a replay is, by every rule of a level but never moving
// progress, the game's own or a pack's. A code's best stars go under a key of its own,
// "CodeStars_<id>", the id being the code's level checksum; a daily's under its day's key
// (DailyRecords). Once won, the game goes on with the level due.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/daily/CivilDate.h"
#include "model/levels/LevelCode.h"

class CodedLevels {
public:
    struct Entry {
        int index = -1;  // in the level table
        std::uint32_t id = 0;
        int fewestSlides = -1;
        // A daily puzzle's day; none for a level from a code.
        std::optional<model::CivilDate> daily;
        // The proved taps that win it from the scrambled start, when they came with it.
        std::optional<std::vector<tapboard::Tap>> winningTaps;
    };
    // Makes the level the next one built, as a replay. Before the level table is built (before
    // the game scene loads) it goes in with the table; once the table stands, at once, and the
    // caller leaves the puzzle in play (see LevelChange).
    static void Play(const model::CodedLevel& level);
    static void PlayDaily(const TableLevel& level, const model::CivilDate& day, int fewestSlides,
                          std::vector<tapboard::Tap> winningTaps);
    // The level at a table index, or null.
    static const Entry* At(int index);
    static std::string StarsKey(std::uint32_t id);
    // The level table was built afresh: the level to play goes in after every other level.
    static void TableBuilt();
    // Every field back to empty, as a fresh process starts.
    static void ResetStatics();
};
