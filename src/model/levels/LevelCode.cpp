/*
 * Packs a level into bytes, closes them with a CRC-32 and spells them in a 64-character alphabet,
 * then does the reverse. Payload checks the level and lays out the bytes, LevelCodeText adds the
 * checksum and ToText spells the result. DecodeLevel undoes this from the outside in, and its
 * early checks make the later byte reads valid, so their order matters. Payload and DecodeLevel
 * hold the same byte layout separately and must change together.
 */
#include "model/levels/LevelCode.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "model/levels/LevelFaults.h"

namespace model {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kMaxSide = 8;
// Set aside to mean no mark. A budget ends at 254 and DecodeLevel refuses a mark above the budget,
// so no mark it accepts can collide with this value.
constexpr int kUnknownMark = 255;
constexpr std::size_t kHeader = 7;  // version, size, donut, basket, budget, mark, scramble length
constexpr std::size_t kChecksum = 4;
constexpr int kKinds = ROTATE_TRIANGLE + 1;

// Works a byte at a time through a table built on the first call. Codes already handed out and the
// ids from LevelCodeId both depend on this exact result, so any change to it invalidates them.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The quarter turns a cell's angle makes, 0 to 3; -1 for an angle between them.
int QuarterTurns(float angle) {
    // Allows for float error: an angle within a thousandth of a whole degree counts as that
    // degree.
    const long degrees = std::lround(angle);
    if (std::abs(angle - static_cast<float>(degrees)) > 1e-3f || degrees % 90 != 0) return -1;
    // The remainder keeps the sign in C++, so 4 is added before the second one: -90 gives -1, then
    // 3, the same as 270.
    return static_cast<int>(((degrees / 90) % 4 + 4) % 4);
}

// The angle a quarter count stands for, as the level sheets write them (a turn back is -90).
float AngleOf(int quarters) {
    // An angle of 270 is written as 3 and comes back as -90, so a decoded angle can differ from
    // the one encoded while both write the same byte.
    static constexpr float kAngles[] = {0, 90, 180, -90};
    return kAngles[quarters & 3];
}

// The bytes of a code ahead of its checksum. Budget, scramble length and columns are checked
// before they are narrowed to a byte, so a value out of range throws instead of wrapping.
Bytes Payload(const CodedLevel& coded) {
    const TableLevel& l = coded.level;
    const int lines = l.board.Lines(), columns = l.board.Columns();
    if (lines < 1 || columns < 1 || lines > kMaxSide || columns > kMaxSide)
        throw std::invalid_argument("the board is not 1 to 8 cells a side");
    if (l.moves < 0 || l.moves > 254) throw std::invalid_argument("the slide budget is not 0 to 254");
    if (l.taps.size() > 255) throw std::invalid_argument("the scramble has more than 255 taps");
    if (l.donut < 0 || l.donut >= columns || l.basket < 0 || l.basket >= columns)
        throw std::invalid_argument("the donut or the basket is outside the board's columns");
    Bytes out;
    out.push_back(kLevelCodeVersion);
    // Each side less one, in four bits: 4 lines by 5 columns give 3 << 4 | 4, which is 52.
    out.push_back(static_cast<std::uint8_t>((lines - 1) << 4 | (columns - 1)));
    out.push_back(static_cast<std::uint8_t>(l.donut));
    out.push_back(static_cast<std::uint8_t>(l.basket));
    out.push_back(static_cast<std::uint8_t>(l.moves));
    out.push_back(static_cast<std::uint8_t>(coded.fewestSlides >= 0 && coded.fewestSlides < kUnknownMark
                                                ? coded.fewestSlides : kUnknownMark));
    out.push_back(static_cast<std::uint8_t>(l.taps.size()));
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < columns; ++column) {
            const Cell& cell = l.board.at(line, column);
            const int quarters = QuarterTurns(cell.angle);
            if (quarters < 0) throw std::invalid_argument("a tile is turned by other than quarter turns");
            if (cell.kind < 0 || cell.kind >= kKinds) throw std::invalid_argument("a tile of no known kind");
            // The kind sits above bit 2, the fixed flag is bit 2 and the turns are the low two
            // bits: kind 2, fixed, at -90 gives 16 | 4 | 3, which is 23.
            out.push_back(static_cast<std::uint8_t>(cell.kind << 3 | (cell.fixed ? 4 : 0) | quarters));
        }
    for (auto [line, column] : l.taps) {
        if (line < 0 || line >= lines || column < 0 || column >= columns)
            throw std::invalid_argument("a scramble tap is off the board");
        out.push_back(static_cast<std::uint8_t>(line << 4 | column));
    }
    return out;
}

// Takes six bits at a time from the top of what is held. The single byte 255 gives 63, then its
// last two bits padded to 48: "_w".
std::string ToText(const Bytes& bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (std::uint8_t b : bytes) {
        bits = bits << 8 | b;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 63];
        }
    }
    // Bits left over are moved up and filled with zeros to make a last character.
    if (held > 0) text += kAlphabet[(bits << (6 - held)) & 63];
    return text;
}

// Must stay the inverse of kAlphabet: the value is the character's position there.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

std::optional<Bytes> FromText(std::string_view text) {
    Bytes bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        const int v = ValueOf(c);
        if (v < 0) return std::nullopt;
        // At most 12 bits are waiting at this point, so the mask drops only bits already turned
        // into bytes.
        bits = (bits << 6 | static_cast<std::uint32_t>(v)) & 0xFFFFFF;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    // Fewer than eight bits can be left here; they are dropped, which takes off the zeros ToText
    // filled in.
    return bytes;
}

DecodedLevel Refused(std::string why) { return {std::nullopt, "not a level code: " + std::move(why)}; }

}  // namespace

std::string LevelCodeText(std::vector<std::uint8_t> bytes) {
    const std::uint32_t crc = Crc32(bytes.data(), bytes.size());
    // High byte first, the order in which DecodeLevel puts the checksum together again.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
    return ToText(bytes);
}

std::optional<std::vector<std::uint8_t>> LevelCodeBytes(std::string_view code) { return FromText(code); }

std::string EncodeLevel(const CodedLevel& coded) { return LevelCodeText(Payload(coded)); }

// Equals the checksum inside the level's code. The three-star mark is among the bytes, so the same
// board with another mark gets another id. Throws where EncodeLevel would.
std::uint32_t LevelCodeId(const CodedLevel& coded) {
    const Bytes bytes = Payload(coded);
    return Crc32(bytes.data(), bytes.size());
}

DecodedLevel DecodeLevel(std::string_view code) {
    if (code.empty()) return Refused("it is empty");
    if (code.size() > kMaxLevelCodeLength) return Refused("it is longer than any level's code");
    const std::optional<Bytes> read = FromText(code);
    if (!read) return Refused("it holds a character other than A-Z, a-z, 0-9, - and _");
    const Bytes& bytes = *read;
    // From here on the seven header bytes can be read without further tests.
    if (bytes.size() < kHeader + kChecksum + 1) return Refused("it is too short to hold a level");
    const std::size_t body = bytes.size() - kChecksum;
    std::uint32_t stored = 0;
    for (std::size_t i = body; i < bytes.size(); ++i) stored = stored << 8 | bytes[i];
    // Comes before the version test, so a miscopied code is reported as damaged and not as one
    // from another version.
    if (stored != Crc32(bytes.data(), body)) return Refused("it is damaged (its checksum does not match): check it was copied whole");
    if (bytes[0] != kLevelCodeVersion)
        return Refused("it was made by another version of the game (code version " + std::to_string(bytes[0]) +
                       "; this game reads version " + std::to_string(kLevelCodeVersion) + ")");
    const int lines = (bytes[1] >> 4) + 1, columns = (bytes[1] & 15) + 1;
    if (lines > kMaxSide || columns > kMaxSide) return Refused("its board is larger than 8 by 8");
    const std::size_t taps = bytes[6];
    // The whole length must match, which keeps the cell and tap reads below inside the bytes. A 4
    // by 4 board with 10 taps needs 7 + 16 + 10 = 33 ahead of the checksum.
    if (body != kHeader + static_cast<std::size_t>(lines * columns) + taps)
        return Refused("its length does not fit its board and scramble");
    CodedLevel coded;
    TableLevel& l = coded.level;
    l.board = Grid<Cell>(lines, columns);
    l.donut = bytes[2];
    l.basket = bytes[3];
    l.moves = bytes[4];
    coded.fewestSlides = bytes[5] == kUnknownMark ? -1 : bytes[5];
    std::size_t at = kHeader;
    for (int line = 0; line < lines; ++line)
        for (int column = 0; column < columns; ++column) {
            const std::uint8_t b = bytes[at++];
            const int kind = b >> 3;
            if (kind >= kKinds)
                return Refused("cell (" + std::to_string(line) + "," + std::to_string(column) + ") holds no kind of tile this game has");
            l.board.at(line, column) = Cell{static_cast<BN>(kind), AngleOf(b & 3), (b & 4) != 0};
        }
    for (std::size_t n = 0; n < taps; ++n, ++at) l.taps.emplace_back(bytes[at] >> 4, bytes[at] & 15);
    // A matching checksum only shows the bytes are unchanged; whether they make a playable board
    // is tested here.
    if (std::optional<std::string> fault = BoardFault(l)) return Refused(*fault);
    // An unknown mark is -1 and passes, since the budget is 0 or more by now.
    if (coded.fewestSlides > l.moves) return Refused("its three-star mark is more slides than its budget");
    return {coded, ""};
}

std::optional<std::string> LayoutCode(const TableLevel& level) {
    try {
        // Payload's refusals become an empty result here; other exceptions still reach the caller.
        return EncodeLevel(CodedLevel{level, -1});
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace model
