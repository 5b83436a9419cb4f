#pragma once
// How long the settings file's store waits for other programs and for a file that cannot be
// written yet, and whether it follows a copy kept elsewhere. The defaults suit the game
// (a browser page follows its copy); tests shorten the waits.
#include <chrono>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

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

// For a browser page, whose settings file lives in memory and is copied to the browser's
// storage, which every tab of the game writes. They act on the game's settings file store
// (the one opened last) and do nothing when there is none.
// How many commits the store has made: the copy handed over after commit N holds all of them.
std::uint64_t SettingsCommitsMade();
// The browser's storage holds everything up to commit N: those need not be kept any longer.
void SettingsCopyHolds(std::uint64_t commit);
// Another tab stored a newer copy, put under `incomingRoot` at the files' own paths: the
// store closes its file, takes the copy's files in their place, reads them, and commits again
// on top this tab's commits the storage does not hold yet, by their rules (a mark that only
// grows keeps the larger value). False when the new file cannot be opened.
bool SettingsFilesReplaced(const std::string& incomingRoot);

}  // namespace platform
