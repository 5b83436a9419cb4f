/*
 * Writes pointer events to a JSON list straight through a file descriptor, with no buffer of its
 * own that a crash could lose. The constructor opens the list and puts CloseOnSignal in front of
 * the fatal signals' handlers; Close, or that handler, ends the list and puts the old handlers
 * back. The descriptor and handlers are kept in globals, so only one ReplayFile may be open at a
 * time.
 */
#include "reliability/support/ReplayFile.h"

#include <csignal>
#include <signal.h>
#include <fcntl.h>
#include <unistd.h>

namespace reliability {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kSignalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];

// The one open file, for the signal handler, and the handlers it stood in front of.
volatile int gOpenFd = -1;
struct sigaction gPrevious[kSignalCount];

void RestorePrevious() {
    for (int i = 0; i < kSignalCount; ++i) sigaction(kFatalSignals[i], &gPrevious[i], nullptr);
}

// Closes the list, then hands over: a fault happens again on return and reaches the
// previous handler (a sanitizer's report, or the default action); abort() raises anew.
void CloseOnSignal(int) {
    if (gOpenFd >= 0) {
        // Plain write, since a signal handler may not allocate or use buffered output; the - 1
        // leaves out the string's closing zero.
        const char end[] = "\n]\n";
        ssize_t ignored = write(gOpenFd, end, sizeof end - 1);
        (void)ignored;
        gOpenFd = -1;
    }
    RestorePrevious();
}

void WriteAll(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take only part of the text, so the loop goes on from where it stopped.
        ssize_t n = write(fd, at, left);
        if (n <= 0) return;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
}

const char* KindName(platform::PointerInput::Kind kind) {
    switch (kind) {
        case platform::PointerInput::Press: return "press";
        case platform::PointerInput::Release: return "release";
        case platform::PointerInput::Move: return "move";
    }
    return "move";
}

}  // namespace

ReplayFile::ReplayFile(std::string path) : path_(std::move(path)) {
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd_ < 0) return;
    WriteAll(fd_, "[");
    // Set after the opening bracket is written and before the handlers go in, so the handler never
    // ends a list that was not begun.
    gOpenFd = fd_;
    struct sigaction closing {};
    closing.sa_handler = CloseOnSignal;
    sigemptyset(&closing.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) sigaction(kFatalSignals[i], &closing, &gPrevious[i]);
}

ReplayFile::~ReplayFile() { Close(); }

void ReplayFile::Append(long long frame, platform::PointerInput::Kind kind, platform::Vec2 screen) {
    if (fd_ < 0) return;
    // The comma leads each entry but the first, so the list can be closed after any entry without
    // a trailing comma. Coordinates lose their fraction here, so callers should pass whole pixels.
    WriteAll(fd_, std::string(first_ ? "\n " : "\n,") + "{\"frame\": " + std::to_string(frame) + ", \"event\": \"" +
                      KindName(kind) + "\", \"screen\": [" + std::to_string(static_cast<long long>(screen.x)) + ", " +
                      std::to_string(static_cast<long long>(screen.y)) + "]}");
    first_ = false;
}

void ReplayFile::Close() {
    if (fd_ < 0) return;
    // Cleared first, so a signal during the last write does not end the list a second time.
    gOpenFd = -1;
    RestorePrevious();
    WriteAll(fd_, "\n]\n");
    close(fd_);
    fd_ = -1;
}

}  // namespace reliability
