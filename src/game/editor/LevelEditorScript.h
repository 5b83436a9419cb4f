#pragma once
// The level editor ("editor" scene, opened from the menu): the player picks a board size,
// places tiles from a palette of every kind the game lays out, turns, mirrors and fixes them,
// taps a column above the board for the donut and one below it for the basket, then Proves.
// The proof (LevelProver) runs in the real game a slice each frame under a progress bar; a
// proved level gets its code, is kept with the player's own levels and can be played and
// shared; a refused one says why. Lives on "LevelEditor".
#include <memory>
#include <optional>
#include <string>

#include "game/editor/EditorLayout.h"
#include "game/editor/LevelProver.h"
#include "model/editor/LevelDraft.h"
#include "platform/Behaviour.h"

class LevelEditorScript : public platform::Behaviour {
public:
    // What a tap on a board cell does.
    enum class Tool { Place, Turn, Mirror, Fix };
    // Wall time the proof may take of one frame.
    static constexpr double kProofSliceMs = 6.0;

    void Start() override;
    void Update(float dt) override;

    // --- what the buttons do ---
    void TapCell(int line, int column);
    void Pick(model::BN kind);
    void ChooseTool(Tool tool);
    void NextSize();
    void SetDonut(int column);
    void SetBasket(int column);
    void Prove();
    void Play();
    void Share();
    void Back();
    void ShowOwnLevels(bool shown);
    // A kept level, by its code: played, edited or shared.
    void PlayCode(const std::string& code);
    void EditCode(const std::string& code);
    void ShareCode(const std::string& code);

    const model::LevelDraft& Draft() const { return draft_; }
    bool Proving() const { return proof_ != nullptr; }
    // The proved level's code while the board is unchanged since.
    const std::optional<std::string>& Code() const { return code_; }

private:
    void Changed();
    void Redraw();
    void DrawTools();
    void Say(const std::string& jpn, const std::string& eng);
    void ShowProgress(float part);
    void Finish(const ProofVerdict& verdict);

    editor_layout::Layout layout_;
    model::LevelDraft draft_;
    model::BN pick_ = model::SLOPE_MID_FLAT;
    Tool tool_ = Tool::Place;
    std::unique_ptr<LevelProof> proof_;
    std::optional<std::string> code_;
};
