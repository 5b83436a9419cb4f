/*
 * Finds a WAVE file's playing time by walking its chunks. ReadWavLength takes the real file size
 * first, checks the RIFF header, then steps from chunk to chunk until it has both the format and
 * the data size; the samples themselves are not read. Seconds turns the two into a duration, and a
 * file that cannot be used comes back through Bad as 0 seconds with a reason.
 */
#include "platform/audio/WavFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Bytes are joined low byte first whatever the machine's own order: 44 AC gives 0xAC44, which is
// 44100.
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool ReadAt(std::ifstream& in, std::uint64_t pos, unsigned char* out, std::size_t n) {
    // A read past the end leaves failure flags set, and later reads would fail until they are
    // cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(pos));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

WavLength Bad(std::string why) { return {0, std::move(why)}; }

// Uncompressed samples: the length follows from whole frames; other encodings only state
// their average byte rate.
double Seconds(const Format& f, std::uint64_t dataBytes) {
    constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    bool plain = f.tag == kPcm || f.tag == kFloat || f.tag == kExtensible;
    // 16-bit stereo at 44100 has 4-byte frames, so 176403 bytes hold 44100 whole frames and last 1
    // second. The rate must not be 0, which the caller checks.
    std::uint64_t frameBytes = f.blockAlign ? f.blockAlign : std::uint64_t{f.channels} * (f.bits / 8u);
    if (plain && frameBytes > 0) return static_cast<double>(dataBytes / frameBytes) / f.rate;
    if (f.byteRate > 0) return static_cast<double>(dataBytes) / f.byteRate;
    return 0;
}

}  // namespace

WavLength ReadWavLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Bad("cannot be opened");
    in.seekg(0, std::ios::end);
    std::streamoff end = in.tellg();
    if (end <= 0) return Bad("is empty");
    std::uint64_t size = static_cast<std::uint64_t>(end);

    std::array<unsigned char, 12> head{};
    if (size < head.size() || !ReadAt(in, 0, head.data(), head.size()))
        return Bad("is too short for a WAVE header");
    if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return Bad("is not a RIFF/WAVE file");

    Format fmt;
    bool haveFmt = false, haveData = false, cut = false;
    std::uint64_t dataBytes = 0;
    std::uint64_t pos = head.size();
    // Format and data may come in either order. Each turn moves on by at least the 8 header bytes,
    // so a zero-sized chunk cannot stall the walk.
    while (pos + 8 <= size && !(haveFmt && haveData)) {
        unsigned char chunk[8];
        if (!ReadAt(in, pos, chunk, sizeof chunk)) break;
        // Held in 64 bits, so a stated size near 4 GB cannot wrap the sums below back into the
        // file.
        std::uint64_t bodySize = U32(chunk + 4);
        std::uint64_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char f[16];
            if (bodySize < sizeof f || body + sizeof f > size || !ReadAt(in, body, f, sizeof f))
                return Bad("has a format chunk that is cut short");
            fmt = {U16(f), U16(f + 2), U32(f + 4), U32(f + 8), U16(f + 12), U16(f + 14)};
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = bodySize;
            if (body + dataBytes > size) {
                // The loop condition keeps body within size, so this subtraction cannot go below
                // zero.
                dataBytes = size - body;
                cut = true;
            }
            haveData = true;
        }
        pos = body + bodySize + (bodySize & 1);  // chunks are padded to an even length
    }
    if (!haveFmt) return Bad("has no format chunk");
    if (!haveData) return Bad("has no data chunk");
    if (fmt.channels == 0 || fmt.rate == 0) return Bad("states no channels or no sample rate");
    double seconds = Seconds(fmt, dataBytes);
    // Data shorter than one whole frame also ends up here.
    if (!(seconds > 0)) return Bad("holds no sound");
    return {seconds, cut ? "has a data chunk shorter than its header says" : ""};
}

}  // namespace platform
