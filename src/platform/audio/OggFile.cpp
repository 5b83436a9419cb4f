/*
 * Works out a playing time without decoding any sound, by stepping from page header to page header
 * through the file held in memory. The first page supplies the sample rate, later pages update the
 * sample position, and the result is the last position divided by the rate. Offsets are checked
 * against the file size before the bytes are read, and failures come back as a zero length with a
 * reason.
 */
#include "platform/audio/OggFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

namespace platform {
namespace {

// Folds from the highest byte down: 44 AC 00 00 in hex becomes 0xAC44, which is 44100.
std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

WavLength NoLength(std::string why) { return {0, std::move(why)}; }

constexpr std::size_t kPageHeader = 27;  // up to the segment count
// All bits set marks a page on which no packet ends; it leaves the sample count unchanged.
constexpr std::uint64_t kNoPosition = ~std::uint64_t{0};

}  // namespace

bool IsOggFile(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0; }

WavLength ReadOggVorbisLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return NoLength("cannot be opened");
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const std::size_t size = file.size();
    if (size == 0) return NoLength("is empty");
    if (size < kPageHeader || std::memcmp(bytes, "OggS", 4) != 0) return NoLength("is not an Ogg file");

    std::uint32_t rate = 0;
    std::uint64_t samples = 0;
    bool cut = false;
    for (std::size_t page = 0; page < size;) {
        if (page + kPageHeader > size || std::memcmp(bytes + page, "OggS", 4) != 0) {
            cut = true;
            break;
        }
        const std::size_t segments = bytes[page + 26];
        const std::size_t body = page + kPageHeader + segments;
        if (body > size) {
            cut = true;
            break;
        }
        std::size_t bodySize = 0;
        // The body size is the sum of the segment table: entries 255, 255 and 10 make 520 bytes,
        // starting 30 bytes into the page.
        for (std::size_t s = 0; s < segments; ++s) bodySize += bytes[page + kPageHeader + s];
        if (body + bodySize > size) {
            cut = true;
            break;
        }
        if (page == 0) {
            // The identification header: packet type 1, "vorbis", version, channels, rate.
            constexpr std::string_view kVorbis = "\x01vorbis";
            // The rate occupies bytes 12 to 15 of the body, hence at least 16.
            if (bodySize < 16 || std::memcmp(bytes + body, kVorbis.data(), kVorbis.size()) != 0)
                return NoLength("is Ogg but not Ogg Vorbis");
            rate = static_cast<std::uint32_t>(LittleEndian(bytes + body + 12, 4));
        }
        const std::uint64_t position = LittleEndian(bytes + page + 6, 8);
        if (position != kNoPosition) samples = position;
        page = body + bodySize;
    }
    if (rate == 0) return NoLength("states no sample rate");
    if (samples == 0) return NoLength("holds no sound");
    // 88200 samples at 44100 give 2.0 seconds. A cut file still returns its length, with the
    // problem set beside it.
    return {static_cast<double>(samples) / rate, cut ? "is cut short after its last whole page" : ""};
}

}  // namespace platform
