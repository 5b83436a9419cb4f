#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace platform {
namespace {

double SceneTime() { return Engine::Current().GetScene().Time(); }

}  // namespace

void AudioSource::Play() {
    if (!Engine::HasCurrent() || clip.empty()) return;
    Engine& engine = Engine::Current();
    // A source plays one clip at a time: playing again restarts it from the beginning.
    if (IsPlaying() && channel >= 0) engine.Audio().Stop(channel);
    double length = engine.Audio().Play(clip, volume, channel);
    playingUntil = SceneTime() + length;
}

// Only a channel this source still plays on is halted: once the clip is over the mixer may
// have handed the channel to another sound.
void AudioSource::Stop() {
    if (IsPlaying() && channel >= 0) Engine::Current().Audio().Stop(channel);
    playingUntil = -1;
    channel = -1;
}

bool AudioSource::IsPlaying() const {
    return playingUntil >= 0 && Engine::HasCurrent() && SceneTime() < playingUntil;
}

}  // namespace platform
