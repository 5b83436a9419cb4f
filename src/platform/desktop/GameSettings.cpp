/*
 * Opens the game's settings store at the given path through the SQLite one.
 */
#include "platform/SettingsStore.h"

namespace platform {

std::unique_ptr<SettingsStore> OpenGameSettings(const std::string& path) { return OpenSqliteSettings(path); }

}  // namespace platform
