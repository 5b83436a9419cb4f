#pragma once
// The monkey's input, written as it is made, so that even a run that crashes leaves a
// replay file behind: events are appended and flushed one by one, and a fatal signal
// closes the list before the process goes.
#include <string>

#include "platform/Input.h"

namespace reliability {

class ReplayFile {
public:
    explicit ReplayFile(std::string path);
    ~ReplayFile();
    ReplayFile(const ReplayFile&) = delete;
    ReplayFile& operator=(const ReplayFile&) = delete;

    void Append(long long frame, platform::PointerInput::Kind kind, platform::Vec2 screen);
    // Closes the list; the file is then a complete --input file.
    void Close();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    bool first_ = true;
};

}  // namespace reliability
