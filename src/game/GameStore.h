#pragma once
// The game's settings store and the keys of the progress and lives it holds, in one place
// for every behaviour that reads or writes them.
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

inline platform::SettingsStore& GameStore() { return platform::Engine::Current().Settings(); }

inline constexpr const char* kCompleteSceneKey = "CompleteScene";
inline constexpr const char* kRemainLifeKey = "RemainLife";
