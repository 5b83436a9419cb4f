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

std::optional<std::string> SetAside(const std::string& path) { return MoveWithSideFiles(path, "corrupt"); }

std::optional<std::string> MoveWithSideFiles(const std::string& path, const std::string& label) {
    auto aside = MoveToFreeName(path, label);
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

namespace {

// The database header: the format text in its first 16 bytes, the write and read format
// versions at bytes 18 and 19 (2 for write-ahead mode), the user version as a big-endian
// number at byte 60. Empty when the file holds no header.
std::optional<std::array<unsigned char, 64>> Header(const std::string& path) {
    std::array<unsigned char, 64> header{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), "SQLite format 3", 16) != 0) return std::nullopt;
    return header;
}

}  // namespace

bool InWriteAheadMode(const std::string& path) {
    auto header = Header(path);
    return header && (*header)[18] == 2 && (*header)[19] == 2;
}

std::chrono::seconds AgeOf(const std::string& path) {
    std::error_code ec;
    const auto written = fs::last_write_time(path, ec);
    if (ec) return std::chrono::seconds(0);
    return std::chrono::duration_cast<std::chrono::seconds>(fs::file_time_type::clock::now() - written);
}

std::uint32_t StoreMarkInFile(const std::string& path) {
    auto found = Header(path);
    if (!found) return 0;
    const auto& header = *found;
    return std::uint32_t{header[60]} << 24 | std::uint32_t{header[61]} << 16 | std::uint32_t{header[62]} << 8 |
           std::uint32_t{header[63]};
}

}  // namespace platform
