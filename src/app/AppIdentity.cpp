/*
 * Settles the folder names user data is stored under and picks the assets folder, a non-empty
 * environment variable winning over the platform's search.
 */
#include "app/AppIdentity.h"

#include <cstdlib>

#include "platform/SettingsStore.h"
#include "platform/Templates.h"

void NameDataFolder() { platform::SetDataFolderNames({"DonutDrop", "DonutDrop"}); }

std::string FindGameAssets(const std::string& argv0) {
    if (const char* env = std::getenv("DONUTDROP_ASSETS"); env && *env) return env;
    return platform::Templates::FindAssetsRoot(argv0, kInstalledName);
}
