#pragma once
// Stores that keep their values in memory only.
#include "platform/SettingsStore.h"

#include <memory>
#include <string>

namespace platform {

// Stands in for a settings file that could not be opened at all: it behaves like a store,
// but every Save() with changes pending reports failure (logged once), because nothing
// reaches the disk and the player should not be told otherwise.
std::unique_ptr<SettingsStore> MakeUnsavedSettings(const std::string& path);

}  // namespace platform
