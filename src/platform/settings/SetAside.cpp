#include "platform/settings/SetAside.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::status(path, ec));
}

bool HoldsBytes(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::status(path, ec)) && fs::file_size(path, ec) > 0 && !ec;
}

std::optional<std::string> MoveToFreeName(const std::string& path, const std::string& label) {
    std::string moved;
    for (int n = 1;; ++n) {
        moved = path + "." + label + "-" + std::to_string(n);
        if (!PathExists(moved)) break;
    }
    std::error_code ec;
    fs::rename(path, moved, ec);
    if (ec) return std::nullopt;
    return moved;
}

std::optional<std::string> SetAside(const std::string& path) {
    auto aside = MoveToFreeName(path, "corrupt");
    if (!aside) return std::nullopt;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = path + suffix;
        if (!PathExists(side)) continue;
        fs::rename(side, *aside + suffix, ec);
        // A side file left behind would be read as part of the new, empty file.
        if (ec) fs::remove_all(side, ec);
    }
    return aside;
}

std::uint32_t StoreMarkInFile(const std::string& path) {
    // The database header: the format text in its first 16 bytes, the user version as a
    // big-endian number at byte 60.
    std::array<unsigned char, 64> header{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return 0;
    return std::uint32_t{header[60]} << 24 | std::uint32_t{header[61]} << 16 | std::uint32_t{header[62]} << 8 |
           std::uint32_t{header[63]};
}

}  // namespace platform
