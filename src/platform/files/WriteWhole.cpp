#include "platform/files/WriteWhole.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string FailedStep(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool IsRegularFile(int fd) {
    struct stat st {};
    return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& why) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = FailedStep("cannot create it");
        return false;
    }
    // Only a regular file is removed after a failure: a device or a pipe named on the
    // command line is not ours to delete.
    const bool regular = IsRegularFile(fd);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            if (wrote == 0) errno = EIO;
            why = FailedStep("cannot write it");
            if (regular) unlink(path.c_str());
            close(fd);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (close(fd) != 0) {
        why = FailedStep("cannot finish writing it");
        if (regular) unlink(path.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
