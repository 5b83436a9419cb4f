#pragma once
// The engine's log: one plain line per message, to standard error, to an optional file,
// and to any capture a test installs. Error lines are marked so they can be told apart.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Log {
public:
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Info(const std::string& line);
    static void Error(const std::string& line);

    // Also write every line to this file (appending). Returns false if it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Silences standard error (tests and tools that only want captured lines).
    static void SetStderr(bool enabled);
    static bool StderrEnabled();
    // Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Until called again with 0, every line goes to that sink alone: nothing to the console,
    // the file or the other sinks (a game run inside another one keeps its lines to itself).
    static void OnlyTo(int sinkId);
};

// Collects every log line while it lives; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(const std::string& line) const;
    int Count(const std::string& line) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int id_;
};

}  // namespace platform
