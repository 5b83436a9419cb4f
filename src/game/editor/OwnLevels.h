#pragma once
// The levels a player made and proved in the editor, kept in the store as their level codes,
// newest last, under keys of their own: "EditorLevels" (the codes, one a line) and
// "EditorDraft" (the board being built, as a code without scramble or budget).
#include <string>
#include <vector>

#include "model/levels/LevelCode.h"
#include "platform/SettingsStore.h"

namespace own_levels {

inline constexpr const char* kLevelsKey = "EditorLevels";
inline constexpr const char* kDraftKey = "EditorDraft";
// The most kept; the oldest goes when a new one comes.
inline constexpr std::size_t kMaxLevels = 12;

// The codes kept, oldest first; a line that does not decode (damaged by hand) is left out.
std::vector<std::string> Codes(const platform::SettingsStore& store);
// Keeps a proved level's code (once: a level already kept moves to the end). Saves the store.
void Keep(platform::SettingsStore& store, const std::string& code);

// The link that opens a level in the game's page, relative to the page.
std::string LinkOf(const std::string& code);

}  // namespace own_levels
