// The Ogg Vorbis reader: a long clip in the page's copy of the content lasts as long as its
// samples, and every kind of broken file gives 0 with a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Templates.h"
#include "platform/audio/OggFile.h"
#include "support/TempAssets.h"

using platform::ReadOggVorbisLength;

namespace {

std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

// One Ogg page: its header (the checksum is not read, so left 0) and its body in 255-byte lacing.
std::string Page(std::uint64_t position, const std::string& body) {
    std::string lacing;
    std::size_t left = body.size();
    do {
        lacing += static_cast<char>(left >= 255 ? 255 : left);
        left = left >= 255 ? left - 255 : 0;
    } while (left > 0 || static_cast<unsigned char>(lacing.back()) == 255);
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + LittleEndian(position, 8) + LittleEndian(7, 4) +
           LittleEndian(0, 4) + LittleEndian(0, 4) + static_cast<char>(lacing.size()) + lacing + body;
}

std::string IdentificationHeader(std::uint32_t rate) {
    return "\x01vorbis" + LittleEndian(0, 4) + std::string(1, '\x01') + LittleEndian(rate, 4) + std::string(12, '\0');
}

const std::uint64_t kNone = ~std::uint64_t{0};

}  // namespace

TEST(OggLength, ClipsLastAsLongAsTheirSamples) {
    const std::string start = Page(0, IdentificationHeader(8000)) + Page(0, std::string(300, 'c'));
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
        const char* problem;
    } cases[] = {
        {"the last page's position", start + Page(64000, std::string(400, 'a')) + Page(128000, "end"), 16.0, ""},
        {"a page that ends no packet states none", start + Page(4000, "a") + Page(kNone, std::string(600, 'b')), 0.5, ""},
        {"cut inside the last page", start + Page(8000, "a") + Page(16000, std::string(100, 'b')).substr(0, 60), 1.0,
         "is cut short after its last whole page"},
        {"empty", "", 0, "is empty"},
        {"a WAVE file", "RIFF....WAVEfmt " + std::string(40, '\0'), 0, "is not an Ogg file"},
        {"Ogg but another codec", Page(0, "OpusHead" + std::string(11, '\0')) + Page(960, "x"), 0,
         "is Ogg but not Ogg Vorbis"},
        {"no sample rate", Page(0, IdentificationHeader(0)) + Page(100, "x"), 0, "states no sample rate"},
        {"headers only", start, 0, "holds no sound"},
        // A segment count that runs past the end must not send the reader anywhere.
        {"the first page cut short", start.substr(0, 40), 0, "states no sample rate"},
    };
    TempAssets dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("sounds/clip.ogg", c.bytes);
        auto ogg = ReadOggVorbisLength(dir.Root() + "/sounds/clip.ogg");
        EXPECT_DOUBLE_EQ(ogg.seconds, c.seconds);
        EXPECT_EQ(ogg.problem, c.problem);
    }
    EXPECT_EQ(ReadOggVorbisLength(dir.Root() + "/sounds/none.ogg").problem, "cannot be opened");
}

TEST(OggLength, AClipKeptAsOggIsTheOneTheGameTakes) {
    TempAssets dir;
    dir.Write("sounds/music.ogg", "ogg");
    dir.Write("sounds/star.wav", "wav");
    platform::Templates templates(dir.Root());
    EXPECT_EQ(templates.SoundFile("music"), dir.Root() + "/sounds/music.ogg");
    EXPECT_EQ(templates.SoundFile("star"), dir.Root() + "/sounds/star.wav");
}
