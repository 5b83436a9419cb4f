#pragma once
// For a browser page, whose settings file lives in memory and is copied to the browser's
// storage, which every tab of the game writes. The functions act on the store that follows
// stored copies (the game's, the one opened last) and do nothing when there is none.
#include <cstdint>
#include <string>

namespace platform {

// A store whose file is copied elsewhere after each commit.
class FollowsStoredCopies {
public:
    virtual std::uint64_t CommitCount() const = 0;
    virtual void CopyHolds(std::uint64_t commit) = 0;
    virtual bool FilesReplaced(const std::string& incomingRoot) = 0;

protected:
    ~FollowsStoredCopies();
    // From now on the functions below act on this store.
    void FollowCopies();
};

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
