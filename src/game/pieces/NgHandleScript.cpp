#include "game/pieces/NgHandleScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void NgHandleScript::Start() {
    ac = gameObject().audio.get();
    if (!ac) platform::Log::Error("NgHandleScript: " + gameObject().Name() + " has no sound source");
}

void NgHandleScript::Update(float dt) {
    // Without a sound source there is nothing to wait for; don't linger forever.
    if (!ac || !ac->IsPlaying()) scene().Destroy(&gameObject());
}
