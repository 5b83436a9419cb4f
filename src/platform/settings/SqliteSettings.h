#pragma once
// How long the settings file's store waits for other programs and for a file that cannot be
// written yet. The defaults suit the game; tests shorten them.
#include <chrono>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

namespace platform {

struct SqliteSettingsTiming {
    // How long opening waits out another program's lock (a second game starting at the same
    // moment, a backup tool) before it carries on without writing.
    std::chrono::milliseconds openWait{5000};
    // How long one statement waits for another program's write to finish.
    std::chrono::milliseconds busyWait{1000};
    // How often a store that cannot write its file tries again.
    std::chrono::milliseconds retryEvery{1000};
};

std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path, const SqliteSettingsTiming& timing);

}  // namespace platform
