/*
 * Plays one try in a headless game while another game is live, then hands the process-wide state
 * back. PlayNestedTry notes the host's ad services, opens the level, taps, perturbs and presses
 * the roll button; Roll then steps the game until EndListener catches a final status or the frames
 * run out. The try's game must be gone before the host's engine and ads are put back.
 */
#include "app/checker/NestedTry.h"

#include <memory>

#include "app/GameRunner.h"
#include "app/checker/SceneLookup.h"
#include "game/GameStatics.h"
#include "game/flow/StatusControlScript.h"
#include "game/pieces/DonutsScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ads/AdsRuntime.h"

namespace checker {

// Named, not anonymous: the sources compile in batches with the checker's other files.
namespace nested_try {

using SCS = StatusControlScript;

// Call it after the taps and before the roll. The shift is in board units, hence the factor
// sUnitScale, and friction is multiplied, so a second call would add to the first.
void Perturb(platform::Scene& scene, const Perturbation& p) {
    if (p.donutShift != 0)
        if (platform::GameObject* donut = FindByName(scene, DonutsScript::kInstanceName)) {
            platform::Vec3 at = donut->WorldPosition();
            at.x += p.donutShift * SCS::sUnitScale;
            donut->SetWorldPosition(at);
        }
    if (p.frictionScale == 1.0f) return;
    for (platform::GameObject* o : scene.Objects()) {
        if (!o || o->colliders.empty()) continue;
        for (auto& c : o->colliders) c.friction *= p.frictionScale;
        o->CollidersChanged();
    }
}

// Hears the try's log alone while it lives; keeps the first status that ends the roll. The
// controller reacts to an end at once, so by the end of the frame the status itself may have
// moved on.
class EndListener {
public:
    EndListener() {
        id_ = platform::Log::AddSink([this](platform::Log::Level, const std::string& line) {
            static const std::string prefix = "status:";
            // Nothing counts until the listener is armed, and after the first end nothing more
            // does. The line "status:BASKET_IN" leaves "BASKET_IN"; other statuses are passed
            // over.
            if (!armed || !end.empty() || line.rfind(prefix, 0) != 0) return;
            const std::string status = line.substr(prefix.size());
            if (status == "BASKET_IN" || status == "DONUTS_SLEEP" || status == "DONUTS_FALL" || status == "DONUTS_LOOP")
                end = status;
        });
        platform::Log::OnlyTo(id_);
    }
    ~EndListener() {
        // The restriction is lifted before the sink goes, so the log is not left tied to a sink
        // that no longer exists.
        platform::Log::OnlyTo(0);
        platform::Log::RemoveSink(id_);
    }
    EndListener(const EndListener&) = delete;
    EndListener& operator=(const EndListener&) = delete;

    bool armed = false;
    std::string end;

private:
    int id_ = 0;
};

void Roll(GameRunner& game, EndListener& listener, NestedOutcome& out) {
    platform::Scene& scene = game.engine().GetScene();
    // Takes the default limit of TryOptions, so a nested try may roll as long as an ordinary one.
    const int limit = TryOptions{}.maxRollFrames;
    for (int frame = 0; frame < limit && listener.end.empty(); ++frame) {
        game.Step(1);
        if (platform::GameObject* donut = FindByName(scene, DonutsScript::kInstanceName)) {
            // Tested again after the step: in the frame that brings the end the donut may already
            // have been moved, so lastX keeps the position from before it.
            if (listener.end.empty()) out.lastX = donut->WorldPosition().x;
            if (auto* d = donut->GetBehaviour<DonutsScript>(); d && d->Swallowed()) out.swallowed = true;
        }
    }
    out.end = listener.end.empty() ? "still rolling" : listener.end;
    out.won = out.end == "BASKET_IN";
}

}  // namespace nested_try

NestedOutcome PlayNestedTry(platform::Engine& host, const std::function<void()>& rehost, int level,
                            const std::vector<tapboard::Tap>& taps, const Perturbation& perturbation) {
    NestedOutcome out;
    // Read before OpenLevel, because the new game installs ad services of its own.
    platform::ads::ServiceA* hostA = platform::ads::CurrentServiceA();
    platform::ads::ServiceB* hostB = platform::ads::CurrentServiceB();
    const platform::ads::AdIds hostIds = platform::ads::ConfiguredAdIds();
    {
        nested_try::EndListener listener;
        std::unique_ptr<GameRunner> game = OpenLevel(level, 1, out.problem);
        if (game && TapTiles(*game, taps, out.problem)) {
            nested_try::Perturb(game->engine().GetScene(), perturbation);
            game->Step(perturbation.waitFrames);
            // Armed after the wait and before the press, so only what the roll brings about can
            // end the try.
            listener.armed = true;
            if (PressRollButton(*game, out.problem)) nested_try::Roll(*game, listener, out);
        }
        // The game's behaviours go with its scene, while its engine and ads are still current.
        game.reset();
    }
    host.MakeCurrent();
    platform::ads::InstallAdServices(hostA, hostB, hostIds);
    ResetSceneStatics();
    // Comes last, when the host's engine and ads are current again. An empty function is allowed.
    if (rehost) rehost();
    return out;
}

}  // namespace checker
