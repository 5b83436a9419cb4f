#pragma once
// On-screen log labels only ever grow: a broker retrying a missing video every few seconds
// would add to its label for as long as the game runs. The label keeps the newest lines.
#include <cstddef>
#include <string>

inline constexpr std::size_t kOnScreenLogLimit = 4000;

// Appends and, past the limit, drops whole lines from the front (or raw characters when
// the text has no line break in the part that must go).
inline void AppendToOnScreenLog(std::string& text, const std::string& addition,
                                std::size_t limit = kOnScreenLogLimit) {
    text += addition;
    if (text.size() <= limit) return;
    std::size_t cut = text.size() - limit;
    std::size_t lineStart = text.find('\n', cut);
    if (lineStart != std::string::npos && lineStart + 1 < text.size()) cut = lineStart + 1;
    text.erase(0, cut);
}
