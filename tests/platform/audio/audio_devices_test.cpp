// Every device reports clip lengths from the files under assets/sounds, logs a bad clip once
// by its file, and refuses clip names that would leave the sounds folder.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "platform/support/WavBytes.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "support/TempAssets.h"

namespace {

using Maker = std::unique_ptr<platform::AudioDevice> (*)(platform::Templates&);

// Pairs a label for SCOPED_TRACE with a plain function pointer, so each table-driven test builds a
// fresh device per row and a failure names the row it came from.
struct Device {
    const char* name;
    Maker make;
};

// A row added here runs through the three table-driven tests; the music test builds its own
// background mixer instead.
const Device kDevices[] = {{"silent", platform::MakeSilentAudio},
                           {"mixer", platform::MakeMixerAudio},
                           {"mixer opened in the background", platform::MakeMixerAudioInBackground}};

}  // namespace

TEST(AudioDevices, ClipLengthComesFromTheFile) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        TempAssets assets;
        // The clip name used below is this path without "sounds/" and ".wav". The file holds 8000
        // bytes at 8000 frames/s * 2 bytes, hence 0.5 s.
        assets.Write("sounds/BGM/rotateSound.wav", WavBytes::HalfSecond());
        platform::Templates templates(assets.Root());
        auto device = d.make(templates);
        EXPECT_NEAR(device->ClipLength("BGM/rotateSound"), 0.5, 0.001);
        int channel = 99;
        EXPECT_NEAR(device->Play("BGM/rotateSound", 0.5f, channel), 0.5, 0.001);
        device->Stop(channel);
    }
}

TEST(AudioDevices, BadClipsGiveZeroAndOneLogLineNamingTheFile) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        TempAssets assets;
        // The RIFF/WAVE header is sound, but the one chunk is neither format nor data. "missing"
        // in the list below is never written at all.
        assets.Write("sounds/garbage.wav", WavBytes::Header().Text("junk").U32(3).Text("abc").Done());
        assets.Write("sounds/empty.wav", "");
        platform::Templates templates(assets.Root());
        auto device = d.make(templates);
        for (const char* clip : {"garbage", "empty", "missing"}) {
            SCOPED_TRACE(clip);
            // A new capture for each clip makes the count below cover ClipLength, Play and Stop on
            // that clip together.
            platform::LogCapture log;
            // Starts at something other than -1, so the check after Play proves that a failed Play
            // writes the channel.
            int channel = 7;
            EXPECT_EQ(device->ClipLength(clip), 0);
            EXPECT_EQ(device->Play(clip, 1, channel), 0);
            EXPECT_EQ(channel, -1);
            device->Stop(channel);
            // ASSERT rather than EXPECT, because the next check indexes Lines()[0] and an empty
            // list must end the test first.
            ASSERT_EQ(log.Lines().size(), 1u) << "logged once, however often it is asked for";
            EXPECT_NE(log.Lines()[0].find("sounds/" + std::string(clip) + ".wav"), std::string::npos)
                << log.Lines()[0];
        }
    }
}

TEST(AudioDevices, ClipNamesThatLeaveTheSoundsFolderAreRefused) {
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.name);
        TempAssets assets;
        // A playable file one level above sounds: if "../secret" got through, its length would be
        // 0.5 and not 0.
        assets.Write("secret.wav", WavBytes::HalfSecond());
        assets.Write("sounds/ok.wav", WavBytes::HalfSecond());
        platform::Templates templates(assets.Root());
        auto device = d.make(templates);
        // "./ok" would resolve to a real file inside the folder and is still refused, so the form
        // of the name decides, not just where it ends up.
        for (const char* clip : {"../secret", "/etc/passwd", "a//b", "./ok", "sub/../../secret", "", "ok\\x"}) {
            SCOPED_TRACE(clip);
            platform::LogCapture log;
            EXPECT_EQ(device->ClipLength(clip), 0);
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        // Shows that the zeros above come from the refusals and not from a device that answers 0
        // to everything.
        EXPECT_GT(device->ClipLength("ok"), 0);
    }
}

// Music asked for while the device still opens starts once it is open; music stopped in the
// meantime never starts.
TEST(AudioDevices, MusicAskedForWhileOpeningPlaysOnceOpen) {
    TempAssets assets;
    assets.Write("sounds/music.wav", WavBytes::HalfSecond());
    platform::Templates templates(assets.Root());
    for (bool stoppedMeanwhile : {false, true}) {
        SCOPED_TRACE(stoppedMeanwhile);
        auto device = platform::MakeMixerAudioInBackground(templates);
        device->PlayMusic("music", 0.5f);
        if (stoppedMeanwhile) device->StopMusic();
        // The checks below follow at once, so they rely on the opening having finished, well or
        // badly, when this returns.
        device->Poll(true);
        // Mix_QuerySpec returns 0 while no audio device is open. The skip that follows leaves the
        // whole test, not just this pass.
        const bool opened = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
        if (!opened) GTEST_SKIP() << "no audio device here";
        // Music is looked for on mixer channel 0, so moving it to another channel breaks this
        // check.
        EXPECT_EQ(Mix_Playing(0) != 0, !stoppedMeanwhile);
        EXPECT_EQ(device->Music(), stoppedMeanwhile ? "" : "music");
    }
}

// The mixer loads every clip of the sounds folder ahead of its first play, one a frame once
// the first frames are shown, so no frame that plays a clip for the first time decodes it.
// Clips that cannot load say so as they are tried, which shows when each was.
TEST(AudioDevices, MixerLoadsClipsAheadOneAFrameAfterTheFirstFrames) {
    TempAssets assets;
    assets.Write("sounds/empty.wav", "");
    assets.Write("sounds/BGM/empty.wav", "");
    assets.Write("sounds/garbage.wav", WavBytes::Header().Text("junk").U32(3).Text("abc").Done());
    platform::Templates templates(assets.Root());
    auto device = platform::MakeMixerAudio(templates);
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) GTEST_SKIP() << "no audio device here";
    platform::LogCapture log;
    for (int frame = 0; frame < 30; ++frame) device->Poll(false);
    EXPECT_TRUE(log.Lines().empty()) << "loaded during the first frames";
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        device->Poll(false);
        EXPECT_EQ(log.Lines().size(), frame) << "one clip a frame";
    }
    for (int frame = 0; frame < 5; ++frame) device->Poll(false);
    int channel = 0;
    for (const char* clip : {"empty", "BGM/empty", "garbage"}) EXPECT_EQ(device->Play(clip, 1, channel), 0);
    EXPECT_EQ(log.Lines().size(), 3u) << "each tried once, ahead of its play and not again";
}
