// A sound source plays for its clip's length in scene time, on the engine's audio device.
#include <gtest/gtest.h>

#include "platform/support/WavBytes.h"
#include "platform/Engine.h"
#include "support/TempAssets.h"

namespace {

// The clip is written before Templates is built on the same root. Members are destroyed in reverse
// order, so the engine goes first, while the registry and the asset folder it was set up with
// still exist.
struct AudioWorld {
    TempAssets assets;
    platform::BehaviourRegistry registry;
    std::unique_ptr<platform::Engine> engine;

    AudioWorld() {
        assets.Write("sounds/NGSound.wav", WavBytes::HalfSecond());
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(assets.Root());
        engine = std::make_unique<platform::Engine>(std::move(s), registry);
    }
    platform::AudioSource& Source(const std::string& clip) {
        auto& o = engine->GetScene().CreateObject("Speaker");
        auto& a = o.AddAudio();
        a.SetClip(clip);
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
};

}  // namespace

TEST(AudioSource, PlaysForTheClipsLengthInSceneTime) {
    AudioWorld w;
    platform::AudioSource& a = w.Source("NGSound");
    EXPECT_FALSE(a.IsPlaying());
    a.Play();
    EXPECT_TRUE(a.IsPlaying());
    w.Frames(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(a.IsPlaying());
    // This makes 31 frames, 31/60 s or about 0.517 s. Stopping at 30 would land exactly on the
    // clip's 0.5 s, where rounding could decide the result.
    w.Frames(2);
    EXPECT_FALSE(a.IsPlaying());

    // Playing again starts from the beginning.
    a.Play();
    w.Frames(20);
    a.Play();
    // 40 frames, about 0.67 s, have passed since the first of these two plays, but only 20 since
    // the second, so the source still plays only if Play reset its time.
    w.Frames(20);
    EXPECT_TRUE(a.IsPlaying());
}

TEST(AudioSource, StopEndsItAndAMissingClipNeverPlays) {
    AudioWorld w;
    platform::AudioSource& a = w.Source("NGSound");
    a.Play();
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());

    platform::AudioSource& missing = w.Source("nothing/here");
    missing.Play();
    EXPECT_FALSE(missing.IsPlaying());
}
