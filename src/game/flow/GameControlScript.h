#pragma once
// The game's controller: reacts to every status change, keeps the registry of the current
// level's pieces, runs the failure and completion sequences, waits for a finished level's
// pieces to leave before the next build, and hears the outcome of a rewarded video.
// Lives on "GameController" beside the status holder, the level maker and the board.
#include <memory>
#include <vector>

#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class BlockMovingScript;

class GameControlScript : public platform::Behaviour {
public:
    SceneMakeScript* sms = nullptr;
    // The level being played, as laid out (shares its cells with the level table).
    SceneMakeScript::SceneData sd;
    BlockMovingScript* bms = nullptr;
    StatusControlScript* scs = nullptr;
    // Every piece the builder placed for the current level, in placement order; removed
    // pieces stay in the list and read as gone.
    std::vector<platform::ObjectRef> allPieces;

    void Awake() override;
    void Start() override;
    // The wait for a finished level's pieces to leave.
    void Update(float dt) override;
    ~GameControlScript() override;

    // The status reaction; the status setter calls it for every change.
    void CallbackStatusUpdate(StatusControlScript::GSE gse);
    void RegisterObject(platform::ObjectRef go);

    // Outcomes of a rewarded video.
    void FinishAdsCallback();
    void SkipedAdsCallback();
    void FailedAdsCallback();

    void FailGame();
    void CompleteGame();

    // How many registered pieces still exist.
    int CountLivePieces() const;

    // Whether no level is left to build, so the final screen comes instead: every level of
    // the game's own, or of the pack being played, is cleared and no cleared one is being
    // played again.
    bool NothingDue() const;
    // The final screen gives way to the level due, as the player chose it (a pack, or a
    // level from the level select).
    void PlayOnFromTheFinalScreen();

private:
    // The ad broker outlives the scene: its callbacks hold this token weakly and fall silent
    // once the controller is gone.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
