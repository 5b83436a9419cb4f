/*
 * Reads a file into a string in bounded chunks and gives up once it proves longer than the limit.
 * The size is never asked for: the bytes that arrive are what is counted. The descriptor is owned
 * by a small guard, so it is closed on the throwing paths too.
 */
#include "platform/files/ReadAtMost.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

class ReadOnlyFd {
public:
    explicit ReadOnlyFd(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFd() {
        if (fd_ >= 0) close(fd_);
    }
    ReadOnlyFd(const ReadOnlyFd&) = delete;
    ReadOnlyFd& operator=(const ReadOnlyFd&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string SizeInWords(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = 1024 * 1024;
    // Only exact multiples take the larger unit, so nothing is rounded: 1048576 gives "1 MiB",
    // 1536 stays "1536 bytes".
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string ReadFileAtMost(const std::string& path, std::size_t limit, const std::string& kind) {
    ReadOnlyFd file(path);
    if (file.fd() < 0) throw std::runtime_error(path + ": cannot be read: " + std::strerror(errno));
    std::string bytes;
    // Grown as the bytes come, never to more than one past the limit.
    std::size_t have = 0;
    // The one byte past the limit tells a full file from an oversized one. With a limit of 100, a
    // 100-byte file ends in a read of 0, while a longer one brings `have` to 101.
    while (have <= limit) {
        const std::size_t want = std::min<std::size_t>(64 * 1024, limit + 1 - have);
        bytes.resize(have + want);
        const ssize_t got = read(file.fd(), bytes.data() + have, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(path + ": cannot be read: " + std::strerror(errno));
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
    }
    if (have > limit)
        throw std::runtime_error(path + ": more than " + SizeInWords(limit) + ", the most " + kind +
                                 " may hold; not read");
    // Cuts off the tail that was resized for but not filled by the last read.
    bytes.resize(have);
    return bytes;
}

}  // namespace platform
