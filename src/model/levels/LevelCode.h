#pragma once
// A whole level as a short text that can travel in a link: the board (each cell's kind, quarter
// turn and fixed flag), the donut's and the basket's columns, the slide budget, the scramble and
// the three-star mark, behind a version and ahead of a checksum, written in the URL-safe
// base64 alphabet (A-Z a-z 0-9 - _). The same text plays the same level in every build.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/levels/TableLevel.h"

namespace model {

struct CodedLevel {
    TableLevel level;
    int fewestSlides = -1;  // the three-star mark; -1 when not known
};

inline constexpr int kLevelCodeVersion = 1;
// Far beyond any board of 8 by 8 with a long scramble; a longer text is refused unread.
inline constexpr std::size_t kMaxLevelCodeLength = 512;

// Throws std::invalid_argument naming what cannot be written: a turn that is not a quarter
// turn, a board larger than 8 by 8, a budget or a scramble too long for the code.
std::string EncodeLevel(const CodedLevel& coded);

struct DecodedLevel {
    std::optional<CodedLevel> level;
    std::string error;  // why the text is refused, for the player; empty when it is a level
};
// Never throws: a damaged, hostile or newer text comes back with the reason.
DecodedLevel DecodeLevel(std::string_view code);

// The bytes a code writes, checksum included, or none for a text outside the alphabet; and the
// text of bytes whose checksum is made anew: for tools that look inside a code.
std::optional<std::vector<std::uint8_t>> LevelCodeBytes(std::string_view code);
std::string LevelCodeText(std::vector<std::uint8_t> bytesWithoutChecksum);

// The code of a level without a three-star mark: the same text for the same layout (quarter
// turns are written the same whatever angle stands for them); none when it cannot be written.
std::optional<std::string> LayoutCode(const TableLevel& level);

// A checksum of the code's level, the same for the same level: names its own best stars.
std::uint32_t LevelCodeId(const CodedLevel& coded);

}  // namespace model
