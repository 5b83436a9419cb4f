#include "platform/settings/SetAside.h"

#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::string> SetAside(const std::string& path) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".corrupt-" + std::to_string(n);
        if (!PathExists(aside)) break;
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path + suffix;
        if (!PathExists(side)) continue;
        fs::rename(side, aside + suffix, ec);
        // A side file left behind would be read as part of the new, empty file.
        if (ec) fs::remove_all(side, ec);
    }
    return aside;
}

}  // namespace platform
