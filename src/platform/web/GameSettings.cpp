#include "platform/SettingsStore.h"
#include "platform/settings/WholeFileSettings.h"

#include <filesystem>

namespace platform {

std::unique_ptr<SettingsStore> OpenGameSettings(const std::string& path) {
    WholeFileSettingsOptions options;
    options.followStoredCopies = true;
    // The SQLite file a page kept before 2027-01-02, beside the store's file.
    options.carryOverFrom = path.empty() ? DefaultSettingsPath("settings.sqlite")
                                         : (std::filesystem::path(path).parent_path() / "settings.sqlite").string();
    return OpenWholeFileSettings(path, options);
}

}  // namespace platform
