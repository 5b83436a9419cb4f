#include "game/levels/CodedTwin.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/LevelCode.h"

namespace {

// A level's code without its mark is the same text for the same layout: quarter turns are
// written the way every level sheet and pack writes them, whatever angle stands for them.
std::optional<std::string> LayoutCode(int index) {
    try {
        return model::EncodeLevel(model::CodedLevel{LevelLookup::TableEntry(index).table, -1});
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

int CodedTwinOf(int codedIndex) {
    const std::optional<std::string> coded = LayoutCode(codedIndex);
    if (!coded) return -1;
    const int levels = static_cast<int>(SceneMakeScript::sSceneArray.size());
    for (int i = 0; i < levels; ++i)
        if (i != codedIndex && LayoutCode(i) == coded) return i;
    return -1;
}
