#include "platform/SettingsStore.h"
#include "platform/settings/WholeFileSettings.h"

namespace platform {

std::unique_ptr<SettingsStore> OpenGameSettings(const std::string& path) {
    WholeFileSettingsOptions options;
    options.followStoredCopies = true;
    return OpenWholeFileSettings(path, options);
}

}  // namespace platform
