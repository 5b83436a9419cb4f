// The header reader: lengths of sound files, and 0 with a reason for every kind of broken one.
#include <gtest/gtest.h>

#include "platform/support/WavBytes.h"
#include "platform/audio/WavFile.h"
#include "support/TempAssets.h"

using platform::ReadWavLength;

TEST(WavLength, SoundFilesGiveTheirPlayingTime) {
    struct Case {
        const char* what;
        std::string bytes;
        double seconds;
    };
    // The expected time is data bytes / (rate * channels * bits / 8). Stereo gives 44100 * 4 /
    // (44100 * 2 * 2) = 1.0, and the float case 1000 / (1000 * 4) = 0.25. Data takes the size its
    // header declares, then the bytes really present, which are equal here.
    const Case cases[] = {
        {"mono 16-bit", WavBytes::HalfSecond(), 0.5},
        {"stereo 16-bit at 44.1 kHz", WavBytes::Header().Fmt(2, 44100, 16).Data(44100 * 4, 44100 * 4).Done(), 1.0},
        // A metadata chunk of odd size before the data is skipped with its pad byte.
        {"odd chunk before the data",
         WavBytes::Header().Fmt(1, 8000, 8).Text("LIST").U32(3).Zeros(4).Data(2000, 2000).Done(), 0.25},
        {"format chunk after the data", WavBytes::Header().Data(16000, 16000).Fmt(1, 8000, 16).Done(), 1.0},
        {"float samples", WavBytes::Header().Fmt(1, 1000, 32, 3).Data(1000, 1000).Done(), 0.25},
    };
    TempAssets dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("sounds/clip.wav", c.bytes);
        auto wav = ReadWavLength(dir.Root() + "/sounds/clip.wav");
        EXPECT_DOUBLE_EQ(wav.seconds, c.seconds);
        // An empty problem means the file was read without complaint; the seconds alone would not
        // show that.
        EXPECT_EQ(wav.problem, "");
    }
}

TEST(WavLength, BrokenFilesGiveZeroAndSayWhy) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;
    };
    // Each case gets far enough to fail at one check. The text is longer than a 12-byte RIFF/WAVE
    // header, so it fails on its content, while the bare "RIFF" fails on its length. The last case
    // has neither format nor data, and the missing format is the one reported.
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"text", "this is not a sound at all", "is not a RIFF/WAVE file"},
        {"header only", "RIFF", "is too short for a WAVE header"},
        {"another RIFF kind", WavBytes().Text("RIFF").U32(4).Text("AVI ").Done(), "is not a RIFF/WAVE file"},
        {"cut inside the format", WavBytes::Header().Text("fmt ").U32(16).U16(1).U16(1).Done(),
         "has a format chunk that is cut short"},
        {"no data chunk", WavBytes::Header().Fmt(1, 8000, 16).Done(), "has no data chunk"},
        {"no format chunk", WavBytes::Header().Data(100, 100).Done(), "has no format chunk"},
        {"no channels", WavBytes::Header().Fmt(0, 8000, 16).Data(100, 100).Done(),
         "states no channels or no sample rate"},
        {"no sample rate", WavBytes::Header().Fmt(1, 0, 16).Data(100, 100).Done(),
         "states no channels or no sample rate"},
        {"empty data", WavBytes::Header().Fmt(1, 8000, 16).Data(0, 0).Done(), "holds no sound"},
        // A chunk size of 4 GB must not send the reader anywhere.
        {"huge chunk size", WavBytes::Header().Text("junk").U32(0xFFFFFFF0u).Zeros(8).Done(), "has no format chunk"},
    };
    TempAssets dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the same file, so every read must open it afresh.
        dir.Write("sounds/bad.wav", c.bytes);
        auto wav = ReadWavLength(dir.Root() + "/sounds/bad.wav");
        EXPECT_EQ(wav.seconds, 0);
        EXPECT_EQ(wav.problem, c.problem);
    }
    auto missing = ReadWavLength(dir.Root() + "/sounds/none.wav");
    EXPECT_EQ(missing.seconds, 0);
    EXPECT_EQ(missing.problem, "cannot be opened");
    // Whether a directory can be opened like a file differs between platforms, so any reason is
    // accepted as long as there is one.
    auto folder = ReadWavLength(dir.Root() + "/sounds");
    EXPECT_EQ(folder.seconds, 0);
    EXPECT_NE(folder.problem, "");
}

// A file cut off while it was written plays as far as it goes, so it lasts that long.
TEST(WavLength, DataShorterThanDeclaredCountsWhatIsThere) {
    TempAssets dir;
    // The header declares 16000 bytes, which would be 1.0 s, but 4001 follow. At 2 bytes a frame
    // that is 2000 whole frames with one byte left over, and 2000 / 8000 = 0.25 s. A problem can
    // therefore come with a usable length, so a caller must not take a non-empty problem to mean
    // zero seconds.
    dir.Write("sounds/cut.wav", WavBytes::Header().Fmt(1, 8000, 16).Data(16000, 4001).Done());
    auto wav = ReadWavLength(dir.Root() + "/sounds/cut.wav");
    EXPECT_DOUBLE_EQ(wav.seconds, 0.25);  // whole frames only
    EXPECT_EQ(wav.problem, "has a data chunk shorter than its header says");
}
