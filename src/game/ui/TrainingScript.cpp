#include "game/ui/TrainingScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

namespace {

using SCS = StatusControlScript;

constexpr const char* kFingerTemplate = "Finger";

// A finger that cannot be made is logged and the guide goes on without it.
platform::ObjectRef MakeFinger(platform::Scene& scene, platform::Vec3 at) {
    try {
        return &scene.Instantiate(kFingerTemplate, at, 0.0f);
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("cannot show ") + kFingerTemplate + ": " + e.what());
        return {};
    }
}

void Remove(platform::Scene& scene, platform::ObjectRef& ref) {
    if (platform::GameObject* o = ref.get()) scene.Destroy(o);
}

}  // namespace

void TrainingScript::RemoveAll() {
    Remove(scene(), finger1);
    Remove(scene(), finger2);
    scene().Destroy(&gameObject());
}

void TrainingScript::Update(float) {
    // The guide is made at MADE_PUZZLE and lives through it; any later status means the
    // donut was released or the try was abandoned and the level is being rebuilt.
    if (SCS::sGameStatus != SCS::MADE_PUZZLE) {
        RemoveAll();
        return;
    }
    // A card introducing a new piece comes first; the finger waits for it to go.
    if (PieceCardScript::IsShowing(scene())) return;
    const int moves = SCS::getTouchCount();
    // An undo brings the count back down: the finger goes back to the board.
    if (moves == 0) Remove(scene(), finger2);
    if (moves == 0 && !finger1) finger1 = MakeFinger(scene(), SceneMakeScript::sFingerVector1);
    if (moves == 1 && !finger2) {
        Remove(scene(), finger1);
        finger2 = MakeFinger(scene(), SceneMakeScript::sFingerVector2);
    }
    if (moves == 2) Remove(scene(), finger2);
}
