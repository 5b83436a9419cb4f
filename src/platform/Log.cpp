/*
 * Sends each line to the console, the open file and the registered sinks, or to one chosen sink
 * alone. One LogState holds the settings, and its mutex guards every use here, so lines from
 * several threads do not mix. Sinks run while that mutex is held, so a sink must not call Log
 * itself.
 */
#include "platform/Log.h"
#include "platform/Host.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    bool toStderr = true;
    std::ofstream file;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    int onlyTo = 0;  // a sink that alone hears every line, or 0
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

void Write(Log::Level level, const std::string& line) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.onlyTo != 0) {
        for (auto& [id, sink] : s.sinks)
            if (id == s.onlyTo) sink(level, line);
        return;
    }
    const char* prefix = level == Log::Level::Error ? "error: " : "";
    if (s.toStderr) WriteConsoleLine(level == Log::Level::Error, line);
    // Flushed line by line, so the file is up to date if the program dies.
    if (s.file.is_open()) s.file << prefix << line << '\n' << std::flush;
    for (auto& [id, sink] : s.sinks) sink(level, line);
}

}  // namespace

void Log::Info(const std::string& line) { Write(Level::Info, line); }
void Log::Error(const std::string& line) { Write(Level::Error, line); }

bool Log::OpenFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A stream that is already open refuses to open another file.
    s.file.close();
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::SetStderr(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

void Log::OnlyTo(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.onlyTo = id;
}

bool Log::StderrEnabled() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.toStderr;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
    // Otherwise onlyTo would still name the missing sink and every later line would be lost.
    if (s.onlyTo == id) s.onlyTo = 0;
}

// The sink keeps this, which is why a capture cannot be copied and its destructor must remove the
// sink.
LogCapture::LogCapture()
    : id_(Log::AddSink([this](Log::Level level, const std::string& line) {
          lines_.push_back(level == Log::Level::Error ? "error: " + line : line);
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int LogCapture::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace platform
