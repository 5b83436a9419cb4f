#pragma once
// Reading a file the user named (a replay, a content file) without trusting its size: a device
// such as /dev/zero or a pipe reports none, and a runaway file would be read into memory whole.
#include <cstddef>
#include <string>

namespace platform {

// The whole file, when it holds at most `limit` bytes. Reads no more than limit + 1 bytes.
// Throws std::runtime_error naming the file: when it cannot be opened or read, and when it
// holds more, with the limit and `kind` ("an input replay") in the message.
std::string ReadFileAtMost(const std::string& path, std::size_t limit, const std::string& kind);

// "16 MiB", "512 KiB", "100 bytes": a size as a limit is told to a person.
std::string SizeInWords(std::size_t bytes);

}  // namespace platform
