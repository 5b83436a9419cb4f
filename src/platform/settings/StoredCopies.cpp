/*
 * Forwards the free functions to the one store in sFollowing, which FollowCopies sets, and answers
 * 0 or false when there is none.
 */
#include "platform/settings/StoredCopies.h"

namespace platform {
namespace {

FollowsStoredCopies* sFollowing = nullptr;

}  // namespace

FollowsStoredCopies::~FollowsStoredCopies() {
    // A store that called FollowCopies later stays followed.
    if (sFollowing == this) sFollowing = nullptr;
}

void FollowsStoredCopies::FollowCopies() { sFollowing = this; }

std::uint64_t SettingsCommitsMade() { return sFollowing ? sFollowing->CommitCount() : 0; }

void SettingsCopyHolds(std::uint64_t commit) {
    if (sFollowing) sFollowing->CopyHolds(commit);
}

bool SettingsFilesReplaced(const std::string& incomingRoot) {
    return sFollowing && sFollowing->FilesReplaced(incomingRoot);
}

}  // namespace platform
