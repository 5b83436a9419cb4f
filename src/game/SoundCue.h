#pragma once
// A short effect played from an object, on a child source of its own ("SoundCue"), so the
// object's own sound (a tile's slide, the basket's thump) keeps its clip and can still play.
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

inline void PlayCue(platform::GameObject& object, const std::string& clip) {
    platform::GameObject* cue = object.Find("SoundCue");
    if (cue == nullptr) cue = &object.GetScene().CreateObject("SoundCue", &object);
    platform::AudioSource& source = cue->audio ? *cue->audio : cue->AddAudio();
    source.SetClip(clip);
    source.Play();
}
