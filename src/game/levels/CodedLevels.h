#pragma once
// A level played from a level code (model/levels/LevelCode.h): it joins the level table after
// the game's own levels and is played as a replay is, by every rule of a level but never
// moving progress, the game's own or a pack's; its best stars go under a key of its own,
// "CodeStars_<id>", the id being the code's level checksum. Once won, the game goes on with
// the level due.
#include <cstdint>
#include <string>

#include "model/levels/LevelCode.h"

class CodedLevels {
public:
    struct Entry {
        int index = -1;  // in the level table
        std::uint32_t id = 0;
        int fewestSlides = -1;
    };
    // Makes the level the table's one extra level and the next one built. Call before the
    // level table is built (before the game scene loads).
    static void Play(const model::CodedLevel& level);
    // The coded level at a table index, or null.
    static const Entry* At(int index);
    static std::string StarsKey(std::uint32_t id);
    // Every field back to empty, as a fresh process starts.
    static void ResetStatics();
};
