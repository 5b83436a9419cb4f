/*
 * Runs the level editor on one draft: Start restores it and builds the controls, and taps that
 * alter it go through Changed, which drops the proof and the code, saves the draft and redraws the
 * board. Prove starts a job that Update advances frame by frame until Finish stores the proved
 * level and its code. Play and Share need that code, so an edit shuts them until the next proof.
 * Later methods look the controls up by object name, so the names given in Start and Redraw must
 * match those searched for.
 */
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

constexpr float kBarWidth = 4.4f;
constexpr float kBarHeight = 0.2f;
constexpr float kFrame = 0.08f;  // the board's wood around its cells

// One row per tool button. The name is also the key by which DrawTools finds the button to
// highlight it.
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

// A square cell as large as the layout's board room allows the shape.
float Cell(const editor_layout::Layout& l, const model::LevelDraft& d) {
    // The smaller ratio wins so that both sides fit: room of 4.2 by 3.0 for 5 columns and 5 lines
    // gives min(0.84, 0.6) = 0.6.
    return std::min(l.boardWidth / static_cast<float>(d.Shape().columns), l.boardHeight / static_cast<float>(d.Shape().lines));
}

// Columns spread evenly about the middle of the controls and lines count down from the board's
// top. With 5 columns, column 0 lies two cells left of the middle and column 2 right on it.
platform::Vec3 CellCentre(const editor_layout::Layout& l, const model::LevelDraft& d, int line, int column) {
    const float s = Cell(l, d);
    const float centreX = (l.left + l.right) / 2;
    return {centreX + (static_cast<float>(column) - d.Shape().columns * 0.5f + 0.5f) * s,
            l.boardTop - (static_cast<float>(line) + 0.5f) * s, 0};
}

float BoardBottom(const editor_layout::Layout& l, const model::LevelDraft& d) {
    return l.boardTop - Cell(l, d) * static_cast<float>(d.Shape().lines);
}

// Measured from the camera and the screen size at the moment of the call. Start keeps the result
// in layout_, and Redraw reads it from there, so the board stays in line with the buttons.
editor_layout::Layout LayoutHere() {
    platform::Engine& engine = platform::Engine::Current();
    const platform::Camera& camera = engine.GetScene().MainCamera();
    return editor_layout::For(camera.VisibleWorld(engine.ScreenWidth(), engine.ScreenHeight()),
                              camera.UnitsPerPixel(engine.ScreenHeight()));
}

// A tap area that draws nothing itself; pictures are added as its children.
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

// Counts characters, not bytes: in UTF-8 each continuation byte has 10 as its top bits and is
// skipped. "サイズ" is nine bytes but counts as 3.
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
        // The first byte tells how many bytes the character takes, so no character is cut in two:
        // イ starts with 0xE3 and takes three.
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        const std::string ch = text.substr(i, len);
        i += len;
        // The space opens the next piece instead of closing this one, so it can be dropped if that
        // piece begins a new line.
        if (ch == " " && !piece.empty()) {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += ch;
        // Only a character of several bytes may end a piece for its length; a long English word
        // therefore stays whole, even past perLine.
        if (ch == "、" || ch == "。" || ch == "!" || ch == ":" || (len > 1 && Letters(piece) >= perLine)) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    std::string out, line;
    for (std::string p : pieces) {
        // With perLine 10, "Make a level" comes as "Make", " a" and " level": the first two make 6
        // letters, the third would make 12, so it goes to a new line without its space.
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
    // A stored draft that does not decode is ignored, and draft_ stays as it was constructed.
    if (auto decoded = model::DecodeLevel(GameStore().GetString(own_levels::kDraftKey, "")); decoded.level)
        draft_ = model::LevelDraft::FromLevel(decoded.level->level);

    layout_ = LayoutHere();
    const editor_layout::Layout& l = layout_;
    const float f = l.finger, middle = (l.left + l.right) / 2;
    if (l.title) SetText(MakeLabel(s, root, "Title", {middle, l.titleY, 0}, 0.34f, 60), "レベルを作る", "Make a level");
    // Back at the left edge, My levels at the right, the size between them.
    ButtonLook top;
    top.size = {1.25f, f};
    MakeButton(s, root, "BackButton", {l.left + 0.625f, l.topRowY, 0}, top, "もどる", "Back", [this] { Back(); });
    top.size = {1.4f, f};
    top.sprite = "tab_button";
    // Centred in the gap between its neighbours' inner edges. With the controls from -2.7 to 2.7
    // the gap runs from -1.45 to 0.85, so the centre is -0.3. The text is blank here because
    // Redraw writes the current size into it.
    MakeButton(s, root, "SizeButton", {(l.left + 1.25f + l.right - 1.85f) / 2, l.topRowY, 0}, top, "", "",
               [this] { NextSize(); });
    top.size = {1.85f, f};
    top.sprite = "menu_item_half";
    MakeButton(s, root, "OwnLevelsButton", {l.right - 0.925f, l.topRowY, 0}, top, "作ったレベル", "My levels",
               [this] { ShowOwnLevels(true); });

    const auto& palette = model::LevelDraft::Palette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const model::BN kind = palette[i];
        // The palette fills row by row: with six columns, index 8 stands in row 1, column 2.
        const int row = static_cast<int>(i) / editor_layout::kPaletteColumns;
        const int column = static_cast<int>(i) % editor_layout::kPaletteColumns;
        const platform::Vec3 at{l.left + (static_cast<float>(column) + 0.5f) * l.paletteStepX,
                                l.paletteY - static_cast<float>(row) * l.paletteStepY, 0};
        // The kind is part of the name so that DrawTools can find the picked tile and put the ring
        // on it.
        platform::GameObject& pick = MakeArea(s, root, "Pick_" + std::to_string(kind), at,
                                              {l.paletteStepX, l.paletteStepY}, 50, [this, kind] { Pick(kind); });
        MakeTilePicture(s, model::Cell{kind, 0, false}, at, l.paletteTile, 40, &pick);
    }
    const float ring = l.paletteTile + 0.1f;
    // The position is a placeholder: the Redraw that ends Start calls DrawTools, which moves the
    // ring to the picked tile.
    MakeSprite(s, root, "PickRing", "editor_pick", {0, 0, 0}, {ring, ring}, 48);

    // Three tools and three actions: two rows of three, or on a short screen one row of six.
    const float step = (l.right - l.left) / (l.oneButtonRow ? 6.0f : 3.0f);
    // Tools are numbered 0 to 2 and actions 3 to 5. Action 4 falls in column 1 of its own row when
    // there are two rows, and in column 4 when all six share one; the layout then gives both the
    // same height.
    const auto place = [&](int i, float y) {
        const int column = l.oneButtonRow ? i : i % 3;
        return platform::Vec3{l.left + (static_cast<float>(column) + 0.5f) * step, y, 0};
    };
    ButtonLook tool;
    tool.sprite = "tab_button";
    tool.size = {step - (l.oneButtonRow ? 0.06f : 0.15f), f};
    if (l.oneButtonRow) tool.textSize = 0.19f;
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        const Tool t = kTools[i].tool;
        // Tapping the tool already in use goes back to placing tiles. tool_ is read at the tap,
        // while t is fixed for each button.
        MakeButton(s, root, kTools[i].name, place(static_cast<int>(i), l.toolsY), tool, kTools[i].jpn, kTools[i].eng,
                   [this, t] { ChooseTool(tool_ == t ? Tool::Place : t); });
    }
    ButtonLook action = tool;
    action.sprite = "menu_item_close";
    MakeButton(s, root, "ProveButton", place(3, l.actionsY), action, "証明する", "Prove", [this] { Prove(); });
    action.sprite = "menu_item_half";
    MakeButton(s, root, "PlayButton", place(4, l.actionsY), action, "遊ぶ", "Play", [this] { Play(); });
    MakeButton(s, root, "ShareButton", place(5, l.actionsY), action, "シェア", "Share", [this] { Share(); });

    const platform::Vec3 message{middle, l.messageY, 0};
    const float bar = std::min(kBarWidth, l.right - l.left);
    MakeLabel(s, root, "Message", message, 0.19f, 60, l.messageWidth);
    // The bar takes the message's place, so both parts start hidden; ShowProgress shows either the
    // bar or the message.
    MakeSprite(s, root, "ProgressTrack", "editor_bar_track", message, {bar, kBarHeight}, 58).SetActive(false);
    MakeSprite(s, root, "ProgressFill", "editor_bar_fill", message, {0, kBarHeight}, 59).SetActive(false);
    Say("タイルを選んで盤に置きましょう", "Pick a tile, then tap the board to place it");
    // Comes after the buttons are made, since it fills in the size button's text and the tool
    // highlights.
    Redraw();
}

void LevelEditorScript::Update(float) {
    platform::Engine& engine = platform::Engine::Current();
    // Escape closes the panel of own levels first, and leaves the editor only when that is not
    // open.
    if (engine.GetInput().KeyPressed("Escape")) {
        if (OwnLevelsPanelShown(scene())) ShowOwnLevels(false);
        else Back();
    }
    if (!proof_) return;
    engine.KeepAwake();  // a slice a frame, and the bar need not grow in each
    const bool done = proof_->Advance(kProofSliceMs);
    ShowProgress(proof_->Progress());
    if (!done) return;
    // The verdict is taken out before the job is released, and the job is gone before Finish runs,
    // so Prove can start a new one afterwards.
    const ProofVerdict verdict = proof_->Verdict();
    proof_.reset();
    Finish(verdict);
}

// Ends a proof either way. A refusal stores nothing and leaves code_ empty, as Prove cleared it;
// success sets code_, which opens Play and Share, and keeps the level together with its winning
// taps.
void LevelEditorScript::Finish(const ProofVerdict& verdict) {
    // A negative part hides the bar and brings the message back, so the text set below can be
    // seen.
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

// Below 0 the bar is hidden and the message shown; at 0 only the empty track shows; above 0 the
// fill grows, with anything past 1 drawn as full.
void LevelEditorScript::ShowProgress(float part) {
    platform::GameObject* track = gameObject().Find("ProgressTrack");
    platform::GameObject* fill = gameObject().Find("ProgressFill");
    platform::GameObject* message = gameObject().Find("Message");
    const bool shown = part >= 0;
    if (track) track->SetActive(shown);
    if (fill) fill->SetActive(shown && part > 0);
    if (message) message->SetActive(!shown);
    if (!shown || !fill || !fill->sprite) return;
    // The track's own width is used because Start may have made it narrower than kBarWidth.
    const float bar = track && track->sprite ? track->sprite->size.x : kBarWidth;
    const float w = bar * std::clamp(part, 0.0f, 1.0f);
    fill->sprite->size = {w, kBarHeight};
    const platform::Vec3 at = track ? track->WorldPosition() : fill->WorldPosition();
    // Shifts the centre so that the fill's left end stays on the track's. For a track 4.4 wide at
    // x 0 and a part of 0.25, the fill is 1.1 wide and centred at -1.65, so it starts at -2.2.
    fill->SetWorldPosition({at.x - bar / 2 + w / 2, at.y, 0});
}

// Must follow each change to the draft. A running proof and an earlier code describe the board as
// it was, so both go; without this, Play and Share would hand out a level other than the one on
// screen.
void LevelEditorScript::Changed() {
    proof_.reset();
    code_.reset();
    ShowProgress(-1);
    Say("", "");
    // The draft has no proved figure for its fewest slides, so -1 is stored in its place.
    GameStore().SetString(own_levels::kDraftKey, model::EncodeLevel({draft_.Level(), -1}));
    GameStore().Save();
    Redraw();
}

// Rebuilds the whole board from draft_ instead of patching it, since a new size alters the number,
// the places and the size of the cells. The controls outside "Board" stay and only have their text
// and highlights refreshed.
void LevelEditorScript::Redraw() {
    platform::Scene& s = scene();
    if (platform::GameObject* old = gameObject().Find("Board")) s.Destroy(old);
    platform::GameObject& board = s.CreateObject("Board", &gameObject());
    const model::BoardShape shape = draft_.Shape();
    const editor_layout::Layout& l = layout_;
    const float cell = Cell(l, draft_);
    const float middle = (l.left + l.right) / 2;
    const float height = cell * static_cast<float>(shape.lines), width = cell * static_cast<float>(shape.columns);
    MakeSprite(s, &board, "Frame", "editor_frame", {middle, l.boardTop - height / 2, 0},
               {width + 2 * kFrame, height + 2 * kFrame}, 5);
    for (int line = 0; line < shape.lines; ++line)
        for (int c = 0; c < shape.columns; ++c) {
            const platform::Vec3 at = CellCentre(l, draft_, line, c);
            // The handler keeps copies of line and c, as it runs long after the loop has ended.
            platform::GameObject& area = MakeArea(s, &board, "Cell_" + std::to_string(line) + "_" + std::to_string(c), at,
                                                  {cell, cell}, 30, [this, line, c] { TapCell(line, c); });
            MakeTilePicture(s, draft_.At(line, c), at, cell, 10, &area);
        }
    // The strips' tap areas are a finger high; their slots are drawn as the design's.
    const float slot = std::min(0.4f, l.strip * 0.8f);
    for (int c = 0; c < shape.columns; ++c) {
        const float x = CellCentre(l, draft_, 0, c).x;
        // Both strips start beyond the frame's wood, so their tap areas do not overlap the cells.
        const platform::Vec3 above{x, l.boardTop + kFrame + l.strip / 2, 0};
        const platform::Vec3 below{x, BoardBottom(l, draft_) - kFrame - l.strip / 2, 0};
        platform::GameObject& donut = MakeArea(s, &board, "DonutSlot_" + std::to_string(c), above, {cell, l.strip}, 30,
                                               [this, c] { SetDonut(c); });
        platform::GameObject& basket = MakeArea(s, &board, "BasketSlot_" + std::to_string(c), below, {cell, l.strip}, 30,
                                                [this, c] { SetBasket(c); });
        MakeSprite(s, &donut, "Slot", "editor_slot", above, {cell * 0.9f, slot}, 6);
        MakeSprite(s, &basket, "Slot", "editor_slot", below, {cell * 0.9f, slot}, 6);
        // The donut hangs a quarter cell right of its column's centre, as the game hangs it.
        if (c == draft_.Donut())
            MakeSprite(s, &donut, "Donut", "donut", {x + cell / 4, above.y, 0}, {0.42f, 0.42f}, 20);
        if (c == draft_.Basket()) {
            MakeSprite(s, &basket, "BasketBack", "basket_back", below, {0.7f, 0.42f}, 20);
            // One order above the back, so the front is drawn over it.
            MakeSprite(s, &basket, "BasketFront", "basket_front", below, {0.7f, 0.42f}, 21);
        }
    }
    if (platform::GameObject* size = gameObject().Find("SizeButton")) SetText(*size, "サイズ " + SizeText(shape), "Size " + SizeText(shape));
    DrawTools();
}

// Shows the current choice: the active tool's button is lit, and the ring marks the picked tile
// only while placing. In Place mode no tool button is lit, as Place has no entry in kTools.
void LevelEditorScript::DrawTools() {
    for (const ToolInfo& t : kTools)
        if (platform::GameObject* b = gameObject().Find(t.name); b && b->sprite)
            b->sprite->sprite = tool_ == t.tool ? "tab_button_on" : "tab_button";
    platform::GameObject* ring = gameObject().Find("PickRing");
    platform::GameObject* pick = gameObject().Find("Pick_" + std::to_string(pick_));
    if (ring) ring->SetActive(tool_ == Tool::Place && pick);
    if (ring && pick) ring->SetWorldPosition(pick->WorldPosition());
}

// The draft reports whether the tap altered it. A tap without effect skips Changed, so it costs
// neither a running proof nor the code.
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

// Picking a tile also leaves any other tool, so the next tap on the board places it. The draft is
// untouched, so a running proof goes on.
void LevelEditorScript::Pick(model::BN kind) {
    pick_ = kind;
    tool_ = Tool::Place;
    DrawTools();
}

void LevelEditorScript::ChooseTool(Tool tool) {
    tool_ = tool;
    DrawTools();
}

// Steps through the shapes in their listed order and wraps round: with three shapes, index 2 is
// followed by (2 + 1) % 3 = 0.
void LevelEditorScript::NextSize() {
    const auto& shapes = model::LevelDraft::Shapes();
    const model::BoardShape now = draft_.Shape();
    std::size_t i = 0;
    while (i < shapes.size() && (shapes[i].columns != now.columns || shapes[i].lines != now.lines)) ++i;
    draft_.Resize(shapes[(i + 1) % shapes.size()]);
    Changed();
}

void LevelEditorScript::SetDonut(int column) {
    // A tap on the donut's own column changes nothing, so it must not drop the proof.
    if (column == draft_.Donut()) return;
    // MoveDonut is given a distance, not a column: from column 1 to column 3 it gets 2, and back
    // again -2.
    draft_.MoveDonut(column - draft_.Donut());
    Changed();
}

void LevelEditorScript::SetBasket(int column) {
    if (column == draft_.Basket()) return;
    draft_.MoveBasket(column - draft_.Basket());
    Changed();
}

// Starts a proof of the draft as it stands now; Update does the work. A second press while one
// runs is ignored, so the progress made is not lost.
void LevelEditorScript::Prove() {
    if (proof_) return;
    const LevelProver& prover = InstalledLevelProver();
    if (!prover) {
        Say("このゲームでは証明できません", "This build of the game cannot prove levels");
        return;
    }
    platform::Log::Info("editor: proving a " + SizeText(draft_.Shape()) + " board");
    // From here until Finish succeeds there is no code, so Play and Share answer with their
    // request to prove first.
    code_.reset();
    proof_ = prover(draft_.Level());
    ShowProgress(0);
}

// code_ is set only after a successful proof or when a kept level is opened by EditCode, so its
// presence is the whole test here and in Share.
void LevelEditorScript::Play() {
    if (code_) PlayCode(*code_);
    else Say("先に証明してください: 証明したレベルだけが遊べます", "Prove the level first: only a proved level can be played");
}

void LevelEditorScript::Share() {
    if (code_) ShareCode(*code_);
    else Say("先に証明してください: 証明したレベルだけがシェアできます", "Prove the level first: only a proved level can be shared");
}

// Nothing needs saving on the way out, as Changed stores the draft at each edit.
void LevelEditorScript::Back() { SwitchScene("game"); }

void LevelEditorScript::PlayCode(const std::string& code) {
    platform::Log::Info("editor: playing " + code);
    // The function holds its own copy of the code, so it does not depend on this editor or on
    // code_ when it runs.
    SwitchScene("game", [code] {
        if (auto decoded = model::DecodeLevel(code); decoded.level) CodedLevels::Play(*decoded.level);
    });
}

// Opens a kept level as the new draft, replacing the current one in the store too. The code is
// decoded first, so one that fails leaves the draft, the panel and a running proof as they were.
void LevelEditorScript::EditCode(const std::string& code) {
    const model::DecodedLevel decoded = model::DecodeLevel(code);
    if (!decoded.level) return;
    ShowOwnLevels(false);
    proof_.reset();
    draft_ = model::LevelDraft::FromLevel(decoded.level->level);
    Changed();
    // Has to come after Changed, which clears code_. Set here, it lets the level be played or
    // shared again without a new proof.
    code_ = code;  // the board is the proved one until it changes
}

// The text carries both the link and the bare code. When the platform cannot take it, the message
// shows the code instead, so the player can still copy it by hand.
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
    // The codes are read from the store at each opening, so a level proved a moment ago is listed.
    // The handlers point back to this editor, so the panel must not outlive it.
    OpenOwnLevelsPanel(scene(), own_levels::Codes(GameStore()),
                       {[this](const std::string& c) { PlayCode(c); }, [this](const std::string& c) { EditCode(c); },
                        [this](const std::string& c) { ShareCode(c); }, [this] { ShowOwnLevels(false); }});
}
