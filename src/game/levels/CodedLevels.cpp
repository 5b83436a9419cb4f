#include "game/levels/CodedLevels.h"

#include <cstdio>
#include <optional>

#include "game/flow/LevelRecords.h"
#include "game/levels/ExtraLevels.h"
#include "model/levels/LevelSheets.h"

namespace {

std::optional<CodedLevels::Entry>& Played() {
    static std::optional<CodedLevels::Entry> entry;
    return entry;
}

}  // namespace

void CodedLevels::Play(const model::CodedLevel& level) {
    // The only extra level: it follows the game's own levels in the table.
    gExtraLevels = {level.level};
    const int index = static_cast<int>(model::Sheets().size());
    Played() = Entry{index, model::LevelCodeId(level), level.fewestSlides};
    LevelRecords::sReplayLevel = index;
}

const CodedLevels::Entry* CodedLevels::At(int index) {
    return Played() && Played()->index == index ? &*Played() : nullptr;
}

std::string CodedLevels::StarsKey(std::uint32_t id) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(id));
    return std::string("CodeStars_") + hex;
}

void CodedLevels::ResetStatics() { Played().reset(); }
