/*
 * Plays the game by itself, a small step per frame, by queueing pointer presses and releases as a
 * player's taps would arrive. Autoplay::Frame is a state machine: it waits until a board stands
 * ready, taps out the stored solution, presses the roll button, watches for the try's end and goes
 * back to waiting. A press is released on the next frame, after which afterRelease_ names the
 * phase to resume. It learns where the game stands from the static status of StatusControlScript.
 * InstallAutoplay gathers the solutions and hooks Frame into the engine.
 */
#include "app/checker/Autoplay.h"

#include <stdexcept>

#include "app/checker/PackAutoplay.h"
#include "app/checker/SceneLookup.h"
#include "game/board/BlockMovingScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelLookup.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace checker {

using tapboard::ReadSolutions;
using tapboard::Solution;
using tapboard::Solutions;
using tapboard::SolutionsPath;
namespace {

using SCS = StatusControlScript;

// Long enough for the final screen's own start to run and be seen in a last screenshot.
constexpr long long kLingerFrames = 60;
// How long the video offer shows before autoplay takes it; the first video is loaded by then.
constexpr long long kOfferPause = 90;
// Counted from the release: one made at frame 100 allows the next press from frame 110 on, if
// nothing else holds it off.
constexpr long long kTapPause = 10;

}  // namespace

Autoplay::Autoplay(platform::Engine& engine, Solutions solutions, bool quitAtEnd, long long videoFrames)
    : engine_(engine),
      solutions_(std::move(solutions)),
      quitAtEnd_(quitAtEnd),
      giveUp_(static_cast<long long>(engine.FrameCount()), videoFrames) {}

void Autoplay::Press(platform::GameObject& target) {
    const platform::Vec3 at = target.WorldPosition();
    // The position is kept, not the object, so Release still works if the target is gone by the
    // next frame.
    pressX_ = at.x;
    pressY_ = at.y;
    platform::Vec2 screen = engine_.GetScene().MainCamera().WorldToScreen({at.x, at.y}, engine_.ScreenWidth(),
                                                                          engine_.ScreenHeight());
    engine_.GetInput().Queue({platform::PointerInput::Press, screen});
}

bool Autoplay::HeldOff() const { return engine_.GetInput().HoldingOffPresses(); }

void Autoplay::Release() {
    platform::Vec2 screen =
        engine_.GetScene().MainCamera().WorldToScreen({pressX_, pressY_}, engine_.ScreenWidth(), engine_.ScreenHeight());
    engine_.GetInput().Queue({platform::PointerInput::Release, screen});
}

// Only BASKET_IN counts as a win; every other end is a loss of level_. giveUp_ must hear of both,
// since a win clears its counts and repeated losses of one level end the run. The frame count runs
// from the press on the roll button.
void Autoplay::Report(const std::string& end) {
    const long long frames = static_cast<long long>(engine_.FrameCount()) - rollFrame_;
    if (end == "BASKET_IN") {
        ++wins_;
        giveUp_.Won(static_cast<long long>(engine_.FrameCount()));
        platform::Log::Info("autoplay: level " + std::to_string(level_ + 1) + " won, basket after " +
                            std::to_string(frames) + " frames");
    } else {
        ++losses_;
        giveUp_.Lost(level_);
        platform::Log::Info("autoplay: level " + std::to_string(level_ + 1) + " lost (" + end + ")");
    }
}

int Autoplay::LevelInPlay() const { return level_ >= 0 ? SCS::sCurrentSceneNumber : LevelRecords::LevelToBuild(); }

void Autoplay::GiveUp(const std::string& why) {
    platform::Log::Error("autoplay: gave up: " + why);
    phase_ = Phase::GaveUp;
    engine_.Quit();
}

void Autoplay::Frame() {
    platform::Scene& scene = engine_.GetScene();
    // Checked before the phase's own step, so that no phase can wait for ever, whatever it waits
    // for. Finished is left out: no further win is due then, and the time limit must not turn a
    // completed run into a give-up.
    if (phase_ != Phase::Finished && phase_ != Phase::GaveUp) {
        const std::string why =
            giveUp_.Reason(LevelInPlay(), static_cast<long long>(engine_.FrameCount()));
        if (!why.empty()) {
            GiveUp(why);
            return;
        }
    }
    switch (phase_) {
        case Phase::GaveUp: return;
        case Phase::Finished:
            if (quitAtEnd_ && static_cast<long long>(engine_.FrameCount()) >= endFrame_ + kLingerFrames) engine_.Quit();
            return;
        case Phase::Releasing:
            // Runs a frame after the press, so the game gets the two events in separate frames.
            Release();
            phase_ = afterRelease_;
            // A short pause after each tap, so that a watcher can follow the taps.
            restUntil_ = static_cast<long long>(engine_.FrameCount()) + kTapPause;
            return;
        case Phase::Watching:
            if (watch_.End().empty()) return;
            Report(watch_.End());
            phase_ = Phase::Waiting;
            return;
        case Phase::Waiting:
            if (SCS::sGameStatus == SCS::GAME_END) {
                platform::Log::Info("autoplay: final screen after " + std::to_string(wins_) + " wins and " +
                                    std::to_string(losses_) + " lost tries");
                endFrame_ = static_cast<long long>(engine_.FrameCount());
                phase_ = Phase::Finished;
                return;
            }
            if (SCS::sGameStatus == SCS::DONUTS_ZERO) {
                // No life left: a player takes the video offer. The board shows a moment first.
                platform::GameObject* yes = FindByName(scene, "YesButton");
                if (!yes) return;
                // complained_ marks that this offer has been seen, so the log line and offerFrame_
                // are set once. Seen first at frame 500, the offer is taken at frame 590 at the
                // earliest; clearing the flag then gives the next offer its own pause.
                if (!complained_) {
                    complained_ = true;
                    offerFrame_ = static_cast<long long>(engine_.FrameCount());
                    platform::Log::Info("autoplay: no lives left; taking the video offer");
                }
                if (static_cast<long long>(engine_.FrameCount()) < offerFrame_ + kOfferPause || HeldOff()) return;
                complained_ = false;
                // Counted only for the give-up message; taking the offer does not restart the time
                // limit.
                giveUp_.OfferTaken();
                Press(*yes);
                afterRelease_ = Phase::Waiting;
                phase_ = Phase::Releasing;
                return;
            }
            // A card introducing a new piece: a player reads it and taps it away.
            if (platform::GameObject* card = FindByName(scene, "PieceCard(Clone)")) {
                if (static_cast<long long>(engine_.FrameCount()) < restUntil_ || HeldOff()) return;
                Press(*card);
                afterRelease_ = Phase::Waiting;
                phase_ = Phase::Releasing;
                return;
            }
            // Tapping begins only on a laid-out board with nothing moving; any other status is
            // waited out here.
            if (SCS::sGameStatus != SCS::MADE_PUZZLE || SCS::GetMovingBlockStatus() != SCS::STOP) return;
            complained_ = false;
            // A level pack's levels carry their own winning taps.
            if (const model::Level& level = LevelLookup::Current(); !solutions_.count(level.index) && level.InPack()) {
                // Added only when no solution is stored for this level, so taps from the solutions
                // file or PackTaps take precedence.
                Solution s;
                s.level = level.index;
                s.taps = level.winningTaps;
                solutions_[s.level] = s;
            }
            if (!solutions_.count(SCS::sCurrentSceneNumber)) {
                GiveUp("no taps known for level " + std::to_string(SCS::sCurrentSceneNumber + 1));
                return;
            }
            // Fixed for the whole try: the taps, the log and Report go by level_, even if the
            // scene number moves on before the end is reported.
            level_ = SCS::sCurrentSceneNumber;
            platform::Log::Info("autoplay: level " + std::to_string(level_ + 1) + ", " +
                                std::to_string(solutions_[level_].taps.size()) + " taps");
            next_ = 0;
            phase_ = Phase::Tapping;
            [[fallthrough]];
        case Phase::Tapping: {
            if (SCS::GetMovingBlockStatus() != SCS::STOP) return;
            if (static_cast<long long>(engine_.FrameCount()) < restUntil_ || HeldOff()) return;
            // The board is no longer open to taps, so Waiting decides anew; if the level is laid
            // out again, the solution starts from its first tap.
            if (SCS::sGameStatus != SCS::MADE_PUZZLE) {
                phase_ = Phase::Waiting;
                return;
            }
            const auto& taps = solutions_[level_].taps;
            if (next_ >= taps.size()) {
                phase_ = Phase::Rolling;
                return;
            }
            auto [line, column] = taps[next_++];
            platform::GameObject* controller = scene.Find("GameController");
            auto* bms = controller ? controller->GetBehaviour<BlockMovingScript>() : nullptr;
            // Must come before the indexing below: stored taps may not fit the board in play, and
            // one outside it would read past allocateDatas.
            if (!bms || line < 0 || line >= bms->mSdLine || column < 0 || column >= bms->mSdColumn) {
                GiveUp("level " + std::to_string(level_ + 1) + " has a tap off the board");
                return;
            }
            platform::GameObject* tile = bms->allocateDatas[line][column]->blockObject.get();
            if (!tile) return;
            Press(*tile);
            afterRelease_ = Phase::Tapping;
            phase_ = Phase::Releasing;
            return;
        }
        case Phase::Rolling: {
            if (SCS::GetMovingBlockStatus() != SCS::STOP) return;
            if (static_cast<long long>(engine_.FrameCount()) < restUntil_ || HeldOff()) return;
            platform::GameObject* button = FindByName(scene, "RollButton_0_5(Clone)");
            if (!button) return;
            watch_.Arm();
            rollFrame_ = static_cast<long long>(engine_.FrameCount());
            Press(*button);
            afterRelease_ = Phase::Watching;
            phase_ = Phase::Releasing;
            return;
        }
    }
}

std::shared_ptr<Autoplay> InstallAutoplay(platform::Engine& engine, const std::string& assetsRoot, bool quitAtEnd,
                                          long long videoFrames) {
    Solutions solutions;
    try {
        // A solutions file that cannot be read is logged, not fatal: levels with taps from a pack
        // can still be played.
        solutions = ReadSolutions(SolutionsPath(assetsRoot));
    } catch (const std::runtime_error& e) {
        platform::Log::Error(std::string("autoplay: ") + e.what());
    }
    // Pack taps replace file entries for the same level.
    for (const auto& [level, taps] : PackTaps()) solutions[level] = taps;
    if (solutions.empty()) platform::Log::Error("autoplay: no tap sequences in " + SolutionsPath(assetsRoot));
    // The hook holds its own shared_ptr, so the player lives as long as the hook does, even if the
    // caller drops the returned one.
    auto play = std::make_shared<Autoplay>(engine, std::move(solutions), quitAtEnd, videoFrames);
    // It counts frames between its taps, unseen: a run loop that can rest must not meanwhile.
    engine.AddFrameHook([play, &engine](float) {
        engine.KeepAwake();
        play->Frame();
    });
    return play;
}

}  // namespace checker
