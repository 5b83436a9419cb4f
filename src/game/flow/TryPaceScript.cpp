#include "game/flow/TryPaceScript.h"

#include "game/flow/GameControlScript.h"
#include "game/flow/LossCaption.h"
#include "game/flow/StatusControlScript.h"
#include "game/pieces/DonutsScript.h"
#include "game/ui/CaptionScript.h"
#include "platform/Engine.h"

using GSE = StatusControlScript::GSE;

namespace {

// The pointer held on the screen, a finger on it, or Space held: the roll is watched closely.
bool RollHeld(const platform::Input& input) {
    if (input.MouseHeld() || input.KeyHeld("Space")) return true;
    for (const platform::Touch& t : input.Touches())
        if (t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Canceled) return true;
    return false;
}

bool Tapped(const platform::Input& input) {
    return input.MouseDownThisFrame() || input.KeyPressed("Space") || input.KeyPressed("Return");
}

// The next try is on the board, or a board waits for the player: real time again.
bool WaitingForThePlayer(GSE status) {
    switch (status) {
        case GSE::MADE_PUZZLE:
        case GSE::DONUTS_ZERO:
        case GSE::GAME_END:
        case GSE::BEFORE:
            return true;
        default:
            return false;
    }
}

}  // namespace

void TryPaceScript::Awake() { controller = gameObject().GetBehaviour<GameControlScript>(); }

void TryPaceScript::TryEnded(bool won) {
    ending = won ? Ending::Won : Ending::Lost;
    tapped = false;
}

std::optional<std::string> TryPaceScript::CertainLoss(platform::GameObject& donut, const DonutsScript& script,
                                                      const std::vector<platform::ObjectRef>& pieces) {
    // A caught donut is dropped away below the board: it ends as a fall, or as a rest if its
    // body sleeps while it is held, and either way it was swallowed (the caption says so).
    if (StatusControlScript::sBlackHoleIn || script.Swallowed()) return LossCaption(GSE::DONUTS_FALL, pieces);
    if (!script.donutsMoving || script.donutsSleeping || !donut.body) return std::nullopt;
    auto& physics = platform::Engine::Current().Physics();
    const std::optional<platform::Rect> me = physics.Bounds(donut);
    if (!me) return std::nullopt;
    const std::optional<platform::Rect> rest = physics.BoundsExcept(donut);
    const platform::Vec2 v = donut.body->GetVelocity();
    // Gravity only pulls down and nothing else pushes: from below everything, falling, or
    // beside everything and not coming back, the donut meets nothing again.
    const bool gone = !rest || (me->y + me->h < rest->y && v.y <= 0) ||
                      (me->x > rest->x + rest->w && v.x >= 0) || (me->x + me->w < rest->x && v.x <= 0);
    if (!gone) return std::nullopt;
    return LossCaption(GSE::DONUTS_FALL, pieces);
}

float TryPaceScript::RollPace(platform::GameObject& donut, const DonutsScript& script) {
    if (ending == Ending::None && controller != nullptr)
        if (const auto why = CertainLoss(donut, script, controller->allPieces)) {
            CaptionScript::ShowAhead(scene(), *why);
            ending = Ending::Lost;
        }
    if (ending == Ending::Lost) return TRY_LOST;
    // Barely moving: whether it comes to rest (the physics engine's sleep test) or gathers
    // speed again is not known, but nothing the player sees changes meanwhile.
    if (donut.body && script.donutsMoving) {
        creepFrames = donut.body->GetVelocity().Length() < CREEP_SPEED ? creepFrames + 1 : 0;
        if (creepFrames >= CREEP_FRAMES) return CREEPING;
    }
    return RollHeld(platform::Engine::Current().GetInput()) ? ROLL_HELD : 1.0f;
}

float TryPaceScript::EndingPace() {
    if (Tapped(platform::Engine::Current().GetInput())) tapped = true;
    switch (ending) {
        case Ending::Lost: return TRY_LOST;
        case Ending::Won: return tapped ? TAPPED_ON : WIN_SHOWN;
        case Ending::None: return 1.0f;
    }
    return 1.0f;
}

void TryPaceScript::Update(float) {
    platform::Pace& pace = platform::Engine::Current().GetPace();
    const GSE status = StatusControlScript::sGameStatus;
    if (WaitingForThePlayer(status)) {
        ending = Ending::None;
        creepFrames = 0;
        pace.Ask(1.0f);
        return;
    }
    if (status != GSE::GAME_START) {
        pace.Ask(EndingPace());
        return;
    }
    platform::GameObject* donut = nullptr;
    DonutsScript* script = nullptr;
    if (controller != nullptr)
        for (const auto& piece : controller->allPieces)
            if (platform::GameObject* go = piece.get())
                if (auto* d = go->GetBehaviour<DonutsScript>()) {
                    donut = go;
                    script = d;
                    break;
                }
    pace.Ask(donut != nullptr ? RollPace(*donut, *script) : 1.0f);
}
