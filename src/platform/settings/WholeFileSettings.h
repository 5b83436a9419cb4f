#pragma once
// The settings store of a browser page: the keys in one small file, written whole at each
// commit and then handed to the browser's storage, which keeps the file of one commit all
// together or not at all. No other program shares the file (each tab has its own copy in
// memory; another tab's copy comes in through SettingsFilesReplaced), so nothing is locked.
// A damaged file is reported, set aside and replaced by an empty store, as on the desktop.
#include <chrono>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"
#include "platform/settings/StoredCopies.h"

namespace platform {

struct WholeFileSettingsOptions {
    // How often a store that cannot write its file tries again.
    std::chrono::milliseconds retryEvery{1000};
    // Remember commits until SettingsCopyHolds(); on in a browser page.
    bool followStoredCopies = false;
    // A SQLite settings file an earlier build kept: when the store's file does not exist yet,
    // its keys are carried over in the first commit and it is renamed "<file>.imported-<n>".
    std::string carryOverFrom;
};

std::unique_ptr<SettingsStore> OpenWholeFileSettings(const std::string& path, const WholeFileSettingsOptions& options);

}  // namespace platform
