#include "game/levels/CodedLevels.h"

#include <cstdio>
#include <utility>

#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/ExtraLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"

namespace {

struct Played {
    TableLevel level;
    CodedLevels::Entry entry;
    bool inTable = false;
};

std::optional<Played>& Current() {
    static std::optional<Played> played;
    return played;
}

// After the packs' levels, so that neither the game's own levels nor a pack count it as one of
// theirs; a level played from here before takes the place again rather than growing the table.
void PutInTable(Played& played) {
    LevelPacks::PutInTable();
    using SMS = SceneMakeScript;
    const int last = static_cast<int>(SMS::sSceneArray.size()) - 1;
    // Never the place of the level on screen, whose pieces are still leaving.
    const bool reuse = played.inTable && played.entry.index == last && last != StatusControlScript::sCurrentSceneNumber;
    played.entry.index = reuse ? last : last + 1;
    PutLevelInTable(static_cast<std::size_t>(played.entry.index), played.level);
    played.inTable = true;
    LevelRecords::sReplayLevel = played.entry.index;
    LevelLookup::ResetStatics();
}

void Start(Played played) {
    const bool wasInTable = Current() && Current()->inTable;
    const int wasAt = wasInTable ? Current()->entry.index : -1;
    played.inTable = wasInTable;
    played.entry.index = wasAt;
    Current() = std::move(played);
    // Before the first build the table is empty: the level waits for it.
    if (!SceneMakeScript::sSceneArray.empty()) PutInTable(*Current());
}

}  // namespace

void CodedLevels::Play(const model::CodedLevel& level) {
    Start(Played{level.level, Entry{-1, model::LevelCodeId(level), level.fewestSlides, std::nullopt, std::nullopt}});
}

void CodedLevels::PlayDaily(const TableLevel& level, const model::CivilDate& day, int fewestSlides,
                            std::vector<tapboard::Tap> winningTaps) {
    Start(Played{level, Entry{-1, 0, fewestSlides, day, std::move(winningTaps)}});
}

const CodedLevels::Entry* CodedLevels::At(int index) {
    return Current() && Current()->inTable && Current()->entry.index == index ? &Current()->entry : nullptr;
}

std::string CodedLevels::StarsKey(std::uint32_t id) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(id));
    return std::string("CodeStars_") + hex;
}

void CodedLevels::TableBuilt() {
    if (!Current()) return;
    // Only a level still to be played goes in again: one won or left is done with.
    const bool due = !Current()->inTable || LevelRecords::sReplayLevel == Current()->entry.index;
    Current()->inTable = false;
    if (due) PutInTable(*Current());
    else Current().reset();
}

void CodedLevels::ResetStatics() { Current().reset(); }
