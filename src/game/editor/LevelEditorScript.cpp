#include "game/editor/LevelEditorScript.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/GameStore.h"
#include "game/editor/EditorButton.h"
#include "game/editor/OwnLevelWins.h"
#include "game/editor/OwnLevels.h"
#include "game/editor/OwnLevelsPanel.h"
#include "game/editor/TilePicture.h"
#include "game/flow/SceneSwitch.h"
#include "game/levels/CodedLevels.h"
#include "game/ui/LocalizeScript.h"
#include "platform/Engine.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

using Tool = LevelEditorScript::Tool;

// The layout, in the world units of the 9:16 design (5.625 wide, 10 high).
constexpr float kBoardTop = 2.75f;
constexpr float kBoardWidth = 4.0f;
constexpr float kStrip = 0.5f;  // the rows above and below the board for the donut and basket
constexpr float kPaletteY = -2.05f;
constexpr float kPalettePitch = 0.6f;
constexpr float kPaletteTile = 0.52f;
constexpr int kPaletteColumns = 9;
constexpr float kToolsY = -3.35f;
constexpr float kActionsY = -4.05f;
constexpr float kMessageY = -4.62f;
constexpr float kBarWidth = 4.4f;
constexpr float kBarHeight = 0.2f;

struct ToolInfo {
    Tool tool;
    const char* name;
    const char* jpn;
    const char* eng;
};
constexpr ToolInfo kTools[] = {{Tool::Turn, "Tool_Turn", "回す", "Turn"},
                               {Tool::Mirror, "Tool_Mirror", "裏返す", "Mirror"},
                               {Tool::Fix, "Tool_Fix", "固定", "Fix"}};

std::string SizeText(model::BoardShape s) { return std::to_string(s.columns) + "×" + std::to_string(s.lines); }

float Cell(const model::LevelDraft& d) { return kBoardWidth / static_cast<float>(d.Shape().columns); }

platform::Vec3 CellCentre(const model::LevelDraft& d, int line, int column) {
    const float s = Cell(d);
    return {(static_cast<float>(column) - d.Shape().columns * 0.5f + 0.5f) * s, kBoardTop - (static_cast<float>(line) + 0.5f) * s, 0};
}

float BoardBottom(const model::LevelDraft& d) { return kBoardTop - Cell(d) * static_cast<float>(d.Shape().lines); }

platform::GameObject& MakeArea(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                               platform::Vec3 at, platform::Vec2 size, int order, std::function<void()> click) {
    platform::GameObject& o = scene.CreateObject(name, parent);
    o.SetWorldPosition(at);
    platform::PointerArea area;
    area.size = size;
    area.sortingOrder = order;
    area.onClick = std::move(click);
    o.pointer = area;
    return o;
}

platform::GameObject& MakeSprite(platform::Scene& scene, platform::GameObject* parent, const std::string& name,
                                 const std::string& sprite, platform::Vec3 at, platform::Vec2 size, int order) {
    platform::GameObject& o = scene.CreateObject(name, parent);
    o.SetWorldPosition(at);
    platform::SpriteRenderer r;
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    o.sprite = r;
    return o;
}

std::size_t Letters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Short lines for the message under the buttons (a line too long is drawn smaller): English
// breaks between words, Japanese after a mark (、。!:) or, failing one, anywhere.
std::string Wrap(const std::string& text, std::size_t perLine) {
    std::vector<std::string> pieces;  // words with the space before them, or Japanese runs
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        const std::string ch = text.substr(i, len);
        i += len;
        if (ch == " " && !piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += ch;
        if (ch == "、" || ch == "。" || ch == "!" || ch == ":" || (len > 1 && Letters(piece) >= perLine)) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    std::string out, line;
    for (std::string p : pieces) {
        if (!line.empty() && Letters(line) + Letters(p) > perLine) {
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
            if (!p.empty() && p[0] == ' ') p.erase(0, 1);
        }
        line += p;
    }
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace

void LevelEditorScript::Start() {
    platform::Scene& s = scene();
    platform::GameObject* root = &gameObject();
    if (auto decoded = model::DecodeLevel(GameStore().GetString(own_levels::kDraftKey, "")); decoded.level)
        draft_ = model::LevelDraft::FromLevel(decoded.level->level);

    SetText(MakeLabel(s, root, "Title", {0, 4.5f, 0}, 0.36f, 60), "レベルを作る", "Make a level");
    ButtonLook top;
    top.size = {1.3f, 0.56f};
    MakeButton(s, root, "BackButton", {-2.0f, 3.85f, 0}, top, "もどる", "Back", [this] { Back(); });
    top.size = {1.4f, 0.56f};
    top.sprite = "tab_button";
    MakeButton(s, root, "SizeButton", {-0.5f, 3.85f, 0}, top, "", "", [this] { NextSize(); });
    top.size = {1.85f, 0.56f};
    top.sprite = "menu_item_half";
    MakeButton(s, root, "OwnLevelsButton", {1.75f, 3.85f, 0}, top, "作ったレベル", "My levels", [this] { ShowOwnLevels(true); });

    const auto& palette = model::LevelDraft::Palette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const model::BN kind = palette[i];
        const int row = static_cast<int>(i) / kPaletteColumns, column = static_cast<int>(i) % kPaletteColumns;
        const platform::Vec3 at{(static_cast<float>(column) - (kPaletteColumns - 1) / 2.0f) * kPalettePitch,
                                kPaletteY - static_cast<float>(row) * kPalettePitch, 0};
        platform::GameObject& pick = MakeArea(s, root, "Pick_" + std::to_string(kind), at, {kPalettePitch, kPalettePitch}, 50,
                                              [this, kind] { Pick(kind); });
        MakeTilePicture(s, model::Cell{kind, 0, false}, at, kPaletteTile, 40, &pick);
    }
    MakeSprite(s, root, "PickRing", "editor_pick", {0, 0, 0}, {kPalettePitch, kPalettePitch}, 48);

    ButtonLook tool;
    tool.sprite = "tab_button";
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        const Tool t = kTools[i].tool;
        MakeButton(s, root, kTools[i].name, {(static_cast<float>(i) - 1) * 1.8f, kToolsY, 0}, tool, kTools[i].jpn,
                   kTools[i].eng, [this, t] { ChooseTool(tool_ == t ? Tool::Place : t); });
    }
    ButtonLook action;
    action.sprite = "menu_item_close";
    MakeButton(s, root, "ProveButton", {-1.8f, kActionsY, 0}, action, "証明する", "Prove", [this] { Prove(); });
    action.sprite = "menu_item_half";
    MakeButton(s, root, "PlayButton", {0, kActionsY, 0}, action, "遊ぶ", "Play", [this] { Play(); });
    MakeButton(s, root, "ShareButton", {1.8f, kActionsY, 0}, action, "シェア", "Share", [this] { Share(); });

    MakeLabel(s, root, "Message", {0, kMessageY, 0}, 0.19f, 60, 5.4f);
    MakeSprite(s, root, "ProgressTrack", "editor_bar_track", {0, kMessageY, 0}, {kBarWidth, kBarHeight}, 58).SetActive(false);
    MakeSprite(s, root, "ProgressFill", "editor_bar_fill", {0, kMessageY, 0}, {0, kBarHeight}, 59).SetActive(false);
    Say("タイルを選んで盤に置きましょう", "Pick a tile, then tap the board to place it");
    Redraw();
}

void LevelEditorScript::Update(float) {
    platform::Engine& engine = platform::Engine::Current();
    if (engine.GetInput().KeyPressed("Escape")) {
        if (OwnLevelsPanelShown(scene())) ShowOwnLevels(false);
        else Back();
    }
    if (!proof_) return;
    engine.KeepAwake();  // a slice a frame, and the bar need not grow in each
    const bool done = proof_->Advance(kProofSliceMs);
    ShowProgress(proof_->Progress());
    if (!done) return;
    const ProofVerdict verdict = proof_->Verdict();
    proof_.reset();
    Finish(verdict);
}

void LevelEditorScript::Finish(const ProofVerdict& verdict) {
    ShowProgress(-1);
    if (!verdict.proved) {
        platform::Log::Info("editor: refused: " + verdict.whyEng);
        Say(verdict.whyJpn, verdict.whyEng);
        return;
    }
    const std::string code = model::EncodeLevel(verdict.level);
    code_ = code;
    own_levels::Keep(GameStore(), code);
    own_levels::KeepWin(GameStore(), code, verdict.winningTaps);
    platform::Log::Info("editor: proved " + code + " (fewest slides " + std::to_string(verdict.level.fewestSlides) +
                        ", budget " + std::to_string(verdict.level.level.moves) + ")");
    const std::string n = std::to_string(verdict.level.fewestSlides);
    Say("証明できました! 最少" + n + "スライド。作ったレベルに保存しました", "Proved! " + n + (verdict.level.fewestSlides == 1 ? " slide" : " slides") +
            " at best. Kept in My levels");
}

void LevelEditorScript::Say(const std::string& jpn, const std::string& eng) {
    if (platform::GameObject* m = gameObject().Find("Message"))
        SetText(*m, Wrap(jpn, 24), Wrap(eng, 46));
}

void LevelEditorScript::ShowProgress(float part) {
    platform::GameObject* track = gameObject().Find("ProgressTrack");
    platform::GameObject* fill = gameObject().Find("ProgressFill");
    platform::GameObject* message = gameObject().Find("Message");
    const bool shown = part >= 0;
    if (track) track->SetActive(shown);
    if (fill) fill->SetActive(shown && part > 0);
    if (message) message->SetActive(!shown);
    if (!shown || !fill || !fill->sprite) return;
    const float w = kBarWidth * std::clamp(part, 0.0f, 1.0f);
    fill->sprite->size = {w, kBarHeight};
    fill->SetWorldPosition({-kBarWidth / 2 + w / 2, kMessageY, 0});
}

void LevelEditorScript::Changed() {
    proof_.reset();
    code_.reset();
    ShowProgress(-1);
    Say("", "");
    GameStore().SetString(own_levels::kDraftKey, model::EncodeLevel({draft_.Level(), -1}));
    GameStore().Save();
    Redraw();
}

void LevelEditorScript::Redraw() {
    platform::Scene& s = scene();
    if (platform::GameObject* old = gameObject().Find("Board")) s.Destroy(old);
    platform::GameObject& board = s.CreateObject("Board", &gameObject());
    const model::BoardShape shape = draft_.Shape();
    const float cell = Cell(draft_);
    // The frame: the board's wood, a little wider than its cells.
    const float height = cell * static_cast<float>(shape.lines);
    MakeSprite(s, &board, "Frame", "editor_frame", {0, kBoardTop - height / 2, 0}, {kBoardWidth + 0.16f, height + 0.16f}, 5);
    for (int l = 0; l < shape.lines; ++l)
        for (int c = 0; c < shape.columns; ++c) {
            const platform::Vec3 at = CellCentre(draft_, l, c);
            platform::GameObject& area = MakeArea(s, &board, "Cell_" + std::to_string(l) + "_" + std::to_string(c), at,
                                                  {cell, cell}, 30, [this, l, c] { TapCell(l, c); });
            MakeTilePicture(s, draft_.At(l, c), at, cell, 10, &area);
        }
    for (int c = 0; c < shape.columns; ++c) {
        const float x = CellCentre(draft_, 0, c).x;
        const platform::Vec3 above{x, kBoardTop + kStrip / 2 + 0.08f, 0}, below{x, BoardBottom(draft_) - kStrip / 2 - 0.08f, 0};
        platform::GameObject& donut = MakeArea(s, &board, "DonutSlot_" + std::to_string(c), above, {cell, kStrip}, 30,
                                               [this, c] { SetDonut(c); });
        platform::GameObject& basket = MakeArea(s, &board, "BasketSlot_" + std::to_string(c), below, {cell, kStrip}, 30,
                                                [this, c] { SetBasket(c); });
        MakeSprite(s, &donut, "Slot", "editor_slot", above, {cell * 0.9f, kStrip * 0.8f}, 6);
        MakeSprite(s, &basket, "Slot", "editor_slot", below, {cell * 0.9f, kStrip * 0.8f}, 6);
        // The donut hangs a quarter cell right of its column's centre, as the game hangs it.
        if (c == draft_.Donut())
            MakeSprite(s, &donut, "Donut", "donut", {x + cell / 4, above.y, 0}, {0.42f, 0.42f}, 20);
        if (c == draft_.Basket()) {
            MakeSprite(s, &basket, "BasketBack", "basket_back", below, {0.7f, 0.42f}, 20);
            MakeSprite(s, &basket, "BasketFront", "basket_front", below, {0.7f, 0.42f}, 21);
        }
    }
    if (platform::GameObject* size = gameObject().Find("SizeButton")) SetText(*size, "サイズ " + SizeText(shape), "Size " + SizeText(shape));
    DrawTools();
}

void LevelEditorScript::DrawTools() {
    for (const ToolInfo& t : kTools)
        if (platform::GameObject* b = gameObject().Find(t.name); b && b->sprite)
            b->sprite->sprite = tool_ == t.tool ? "tab_button_on" : "tab_button";
    platform::GameObject* ring = gameObject().Find("PickRing");
    platform::GameObject* pick = gameObject().Find("Pick_" + std::to_string(pick_));
    if (ring) ring->SetActive(tool_ == Tool::Place && pick);
    if (ring && pick) ring->SetWorldPosition(pick->WorldPosition());
}

void LevelEditorScript::TapCell(int line, int column) {
    bool changed = false;
    switch (tool_) {
        case Tool::Place: changed = draft_.Place(line, column, pick_); break;
        case Tool::Turn: changed = draft_.Turn(line, column); break;
        case Tool::Mirror: changed = draft_.Mirror(line, column); break;
        case Tool::Fix: changed = draft_.ToggleFixed(line, column); break;
    }
    if (changed) Changed();
}

void LevelEditorScript::Pick(model::BN kind) {
    pick_ = kind;
    tool_ = Tool::Place;
    DrawTools();
}

void LevelEditorScript::ChooseTool(Tool tool) {
    tool_ = tool;
    DrawTools();
}

void LevelEditorScript::NextSize() {
    const auto& shapes = model::LevelDraft::Shapes();
    const model::BoardShape now = draft_.Shape();
    std::size_t i = 0;
    while (i < shapes.size() && (shapes[i].columns != now.columns || shapes[i].lines != now.lines)) ++i;
    draft_.Resize(shapes[(i + 1) % shapes.size()]);
    Changed();
}

void LevelEditorScript::SetDonut(int column) {
    if (column == draft_.Donut()) return;
    draft_.MoveDonut(column - draft_.Donut());
    Changed();
}

void LevelEditorScript::SetBasket(int column) {
    if (column == draft_.Basket()) return;
    draft_.MoveBasket(column - draft_.Basket());
    Changed();
}

void LevelEditorScript::Prove() {
    if (proof_) return;
    const LevelProver& prover = InstalledLevelProver();
    if (!prover) {
        Say("このゲームでは証明できません", "This build of the game cannot prove levels");
        return;
    }
    platform::Log::Info("editor: proving a " + SizeText(draft_.Shape()) + " board");
    code_.reset();
    proof_ = prover(draft_.Level());
    ShowProgress(0);
}

void LevelEditorScript::Play() {
    if (code_) PlayCode(*code_);
    else Say("先に証明してください: 証明したレベルだけが遊べます", "Prove the level first: only a proved level can be played");
}

void LevelEditorScript::Share() {
    if (code_) ShareCode(*code_);
    else Say("先に証明してください: 証明したレベルだけがシェアできます", "Prove the level first: only a proved level can be shared");
}

void LevelEditorScript::Back() { SwitchScene("game"); }

void LevelEditorScript::PlayCode(const std::string& code) {
    platform::Log::Info("editor: playing " + code);
    SwitchScene("game", [code] {
        if (auto decoded = model::DecodeLevel(code); decoded.level) CodedLevels::Play(*decoded.level);
    });
}

void LevelEditorScript::EditCode(const std::string& code) {
    const model::DecodedLevel decoded = model::DecodeLevel(code);
    if (!decoded.level) return;
    ShowOwnLevels(false);
    proof_.reset();
    draft_ = model::LevelDraft::FromLevel(decoded.level->level);
    Changed();
    code_ = code;  // the board is the proved one until it changes
}

void LevelEditorScript::ShareCode(const std::string& code) {
    const std::string link = own_levels::LinkOf(code);
    const std::string text = LocalizeScript::TranslateWord("ドーナツドロップの私のレベルに挑戦してね: ", "Try my Donut Drop level: ") + link +
                             " (" + LocalizeScript::TranslateWord("コード ", "code ") + code + ")";
    const bool handed = platform::ShareText(text, link);
    platform::Log::Info(std::string("editor: shared ") + code + (handed ? "" : " (no clipboard)"));
    if (handed) Say("リンクをコピーしました", "The link is copied");
    else Say("コピーできません。コード: " + code, "Cannot copy here. The code: " + code);
}

void LevelEditorScript::ShowOwnLevels(bool shown) {
    if (!shown) return CloseOwnLevelsPanel(scene());
    OpenOwnLevelsPanel(scene(), own_levels::Codes(GameStore()),
                       {[this](const std::string& c) { PlayCode(c); }, [this](const std::string& c) { EditCode(c); },
                        [this](const std::string& c) { ShareCode(c); }, [this] { ShowOwnLevels(false); }});
}
