#pragma once
// How long the settings file's store waits for other programs and for a file that cannot be
// written yet, and whether it follows a copy kept elsewhere. The defaults suit the game
// (a browser page follows its copy); tests shorten the waits.
#include <chrono>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"
#include "platform/settings/StoredCopies.h"

namespace platform {

struct SqliteSettingsOptions {
    // How long opening waits out another program's lock (a second game starting at the same
    // moment, a backup tool) before it carries on without writing.
    std::chrono::milliseconds openWait{5000};
    // How long one statement waits for another program's write to finish.
    std::chrono::milliseconds busyWait{1000};
    // How often a store that cannot write its file tries again.
    std::chrono::milliseconds retryEvery{1000};
    // Remember commits until SettingsCopyHolds() (see below); on in a browser page.
    bool followStoredCopies = false;
};

std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path, const SqliteSettingsOptions& timing);

}  // namespace platform
