#include "game/flow/GameControlScript.h"

#include <string>

#include "game/GameStore.h"
#include "game/ads/AdsHandleScript.h"
#include "game/board/BlockMovingScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/LossCaption.h"
#include "game/flow/PackProgress.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/CaptionScript.h"
#include "game/ui/LocalizeScript.h"
#include "game/ui/PieceCardScript.h"
#include "game/ui/RollTrailScript.h"
#include "game/ui/WinScreen.h"
#include "game/ui/WinStars.h"
#include "game/pieces/DefaultGOScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

using GSE = StatusControlScript::GSE;

namespace {

// The tutorial, offer board, final screen, failure sound and firework are authored content
// placed where their templates say; a missing one is logged and the game goes on without it.
void ShowTemplate(platform::Scene& scene, const std::string& path) {
    try {
        scene.Instantiate(path);
    } catch (const platform::TemplateError& e) {
        platform::Log::Error("cannot show " + path + ": " + e.what());
    }
}

}  // namespace

void GameControlScript::Awake() {
    auto& go = gameObject();
    sms = go.GetBehaviour<SceneMakeScript>();
    bms = go.GetBehaviour<BlockMovingScript>();
    scs = go.GetBehaviour<StatusControlScript>();
    // The holder normally takes the controller itself; this covers a holder that was
    // created before the controller was attached.
    if (scs != nullptr && StatusControlScript::gcs == nullptr) StatusControlScript::gcs = this;
}

void GameControlScript::Start() {
    if (sms == nullptr) sms = gameObject().GetBehaviour<SceneMakeScript>();
    if (bms == nullptr) bms = gameObject().GetBehaviour<BlockMovingScript>();
    allPieces.clear();
    std::weak_ptr<bool> alive = mAlive;
    AdsHandleScript::SetCallBack([this, alive] { if (!alive.expired()) FinishAdsCallback(); },
                                 [this, alive] { if (!alive.expired()) SkipedAdsCallback(); },
                                 [this, alive] { if (!alive.expired()) FailedAdsCallback(); });
    if (sms == nullptr) {
        platform::Log::Error("GameControlScript: no SceneMakeScript on " + gameObject().Name());
        return;
    }
    sms->MakeSceneData();
}

GameControlScript::~GameControlScript() {
    if (StatusControlScript::gcs == this) StatusControlScript::gcs = nullptr;
}

void GameControlScript::Update(float dt) {
    if (StatusControlScript::sGameStatus != StatusControlScript::GO_TO_NEXT) return;
    if (CountLivePieces() > 0) return;
    if (NothingDue())
        StatusControlScript::SetGameStatus(StatusControlScript::GAME_END);
    else
        StatusControlScript::SetGameStatus(StatusControlScript::ALL_CLEARED);
}

bool GameControlScript::NothingDue() const {
    // A replay, won or lost, goes on to a level: the replay again or the one due.
    if (LevelRecords::sReplayLevel >= 0 || sms == nullptr) return false;
    if (const int pack = PackProgress::Playing(); pack >= 0) return PackProgress::Cleared(pack) >= LevelPacks::Size(pack);
    return StatusControlScript::GetCompleteScene() + 1 >= sms->mSceneNumber;
}

void GameControlScript::PlayOnFromTheFinalScreen() {
    if (StatusControlScript::sGameStatus != StatusControlScript::GAME_END) return;
    // Objects are removed at the end of the frame, so the list does not change under the loop.
    for (platform::GameObject* o : scene().Objects())
        if (o != nullptr && o->Name() == "FinishObject(Clone)") scene().Destroy(o);
    StatusControlScript::SetGameStatus(StatusControlScript::ALL_CLEARED);
}

void GameControlScript::CallbackStatusUpdate(GSE gse) {
    switch (gse) {
        case StatusControlScript::SCENE_META_DATA_MADE: {
            if (sms == nullptr || bms == nullptr) {
                platform::Log::Error("GameControlScript: the level maker or the board is missing");
                return;
            }
            // What another program stored meanwhile (a second game, the settings command)
            // decides the level due and the lives.
            GameStore().Refresh();
            StatusControlScript::TakeInStoredChanges();
            // After the last level the stored progress points past the table (or the pack
            // being played) until the player starts over or picks a pack: show the final
            // screen again instead of a level.
            if (NothingDue()) {
                StatusControlScript::SetGameStatus(StatusControlScript::GAME_END);
                return;
            }
            if (StatusControlScript::GetRemainLife() <= 0) {
                StatusControlScript::SetGameStatus(StatusControlScript::DONUTS_ZERO);
                return;
            }
            sd = sms->MakeScene();
            bms->SetOriginalAllocate(sd);
            break;
        }
        case StatusControlScript::ORIGINAL_ALLOCATED:
            if (sms != nullptr) sms->MakePuzzle();
            break;
        case StatusControlScript::MADE_PUZZLE:
            StatusControlScript::ResetTouchCount();
            PieceCardScript::ShowIfNew(scene());
            if (StatusControlScript::sCurrentSceneNumber == 0) ShowTemplate(scene(), "TrainingObject");
            break;
        case StatusControlScript::DONUTS_SLEEP:
        case StatusControlScript::DONUTS_FALL:
        case StatusControlScript::DONUTS_LOOP:
            RollTrailScript::EndOfTry(scene(), gse);
            if (const std::string why = LossCaption(gse, allPieces); !why.empty()) CaptionScript::Show(scene(), why);
            FailGame();
            break;
        case StatusControlScript::DONUTS_ZERO:
            ShowTemplate(scene(), "AdsBoard");
            break;
        case StatusControlScript::BASKET_IN:
            RollTrailScript::EndOfTry(scene(), gse);
            CompleteGame();
            break;
        case StatusControlScript::GAME_START:
            // The roll starts from the layout alone, whatever taps made it.
            if (bms != nullptr) bms->SettleForRoll();
            platform::Engine::Current().Physics().Rebuild(scene());
            break;
        case StatusControlScript::ALL_CLEARED:
            win_screen::ShowPlayControls(scene(), true);
            allPieces.clear();
            StatusControlScript::SetGameStatus(StatusControlScript::SCENE_META_DATA_MADE);
            break;
        case StatusControlScript::GAME_END:
            platform::Log::Info("All complete");
            win_screen::ShowPlayControls(scene(), true);
            ShowTemplate(scene(), "FinishObject");
            break;
        case StatusControlScript::BEFORE:
        case StatusControlScript::SCENE_DATA_MADE:
        case StatusControlScript::ON_MAKING_PUZZLE:
        case StatusControlScript::ADS_REWARDED:
        case StatusControlScript::ADS_SKIPPED:
        case StatusControlScript::ADS_FAILED:
        case StatusControlScript::ADS_REFUSED:
        case StatusControlScript::GO_TO_NEXT:
            break;
    }
}

void GameControlScript::RegisterObject(platform::ObjectRef go) { allPieces.push_back(go); }

void GameControlScript::FailGame() {
    platform::Log::Info("Fail");
    ShowTemplate(scene(), "NGSound");
    auto& random = platform::Engine::Current().GetRandom();
    for (auto& piece : allPieces) {
        platform::GameObject* go = piece.get();
        if (go == nullptr) continue;
        if (go->body) {
            go->body->SetType(platform::BodyType::Dynamic);
            continue;
        }
        float delay = random.Range(0.0f, 0.5f);
        if (auto* exit = go->GetBehaviour<DefaultGOScript>())
            exit->InvokeOnTime(DefaultGOScript::FALL, delay);
        else
            platform::Log::Error("piece without an exit behaviour: " + go->Name());
    }
    StatusControlScript::SetRemainLife(-1);
}

void GameControlScript::CompleteGame() {
    platform::Log::Info("Complete.");
    for (auto& piece : allPieces) {
        platform::GameObject* go = piece.get();
        if (go == nullptr) continue;
        if (auto* exit = go->GetBehaviour<DefaultGOScript>())
            exit->InvokeOnTime(DefaultGOScript::ERASE, 0.5f);
        else
            platform::Log::Error("piece without an exit behaviour: " + go->Name());
    }
    const model::Level& level = LevelLookup::Current();
    const int slidesUsed = level.table.moves - StatusControlScript::sMoveCounter;
    // A cleared level played again earns stars but never moves progress.
    if (!LevelRecords::RecordWin(level, slidesUsed)) LevelRecords::Advance(level);
    if (platform::GameObject* caption = CaptionScript::Show(scene(), LocalizeScript::TranslateWord("クリア!", "Clear!"), "fanfare"))
        win_stars::Attach(*caption, LevelRecords::sLastStars);
    ShowTemplate(scene(), "FireWork");
    win_screen::ShowPlayControls(scene(), false);
    StatusControlScript::SetGameStatus(StatusControlScript::GO_TO_NEXT);
}

// A video shown from an offer board left over from an earlier offer (a retry at no lives
// opens a second one) may end after the game has stopped waiting for lives: the lives it
// earns still count, but the level being built or played must not be declared over.
static bool WaitingForLives() { return StatusControlScript::sGameStatus == StatusControlScript::DONUTS_ZERO; }

void GameControlScript::FinishAdsCallback() {
    if (!WaitingForLives()) {
        StatusControlScript::FillLives();
        return;
    }
    StatusControlScript::SetGameStatus(StatusControlScript::ADS_REWARDED);
    // All six, also from a count below zero (a retry at no lives leaves -1).
    StatusControlScript::FillLives();
    StatusControlScript::SetGameStatus(StatusControlScript::GO_TO_NEXT);
}

void GameControlScript::SkipedAdsCallback() {
    if (!WaitingForLives()) return;
    StatusControlScript::SetGameStatus(StatusControlScript::ADS_SKIPPED);
    StatusControlScript::SetGameStatus(StatusControlScript::DONUTS_ZERO);
    CaptionScript::ShowNotice(scene(), LocalizeScript::TranslateWord("最後まで見た動画だけが\nドーナツを満タンにします",
                                                                     "Only a whole video\nrefills the donuts"));
}

void GameControlScript::FailedAdsCallback() {
    if (!WaitingForLives()) return;
    StatusControlScript::SetGameStatus(StatusControlScript::ADS_FAILED);
    StatusControlScript::SetGameStatus(StatusControlScript::DONUTS_ZERO);
    CaptionScript::ShowNotice(scene(), LocalizeScript::TranslateWord("今は動画がありません\nまた後で試してね",
                                                                     "No video right now:\ntry again later"));
}

int GameControlScript::CountLivePieces() const {
    int live = 0;
    for (const auto& piece : allPieces)
        if (piece) ++live;
    return live;
}
