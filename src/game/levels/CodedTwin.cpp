/*
 * Finds a level's twin by turning table entries into layout codes and comparing them from index 0
 * up, so the lowest matching index wins.
 */
#include "game/levels/CodedTwin.h"

#include <optional>
#include <string>

#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "model/levels/LevelCode.h"

namespace {

std::optional<std::string> LayoutCode(int index) { return model::LayoutCode(LevelLookup::TableEntry(index).table); }

}  // namespace

int CodedTwinOf(int codedIndex) {
    const std::optional<std::string> coded = LayoutCode(codedIndex);
    // Two empty codes compare equal, so without this return a level with no code could match
    // another that has none.
    if (!coded) return -1;
    const int levels = static_cast<int>(SceneMakeScript::sSceneArray.size());
    for (int i = 0; i < levels; ++i)
        if (i != codedIndex && LayoutCode(i) == coded) return i;
    return -1;
}
