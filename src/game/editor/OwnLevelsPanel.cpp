/*
 * Builds the list as one object tree under a single panel object, so closing means destroying that
 * object and asking whether it shows means finding it by name. Opening closes an earlier panel,
 * lays a backdrop and a wooden board, then adds up to kRows rows, one a code, with its size, slide
 * mark and three buttons. Sorting orders rise from the backdrop through the wood and labels to the
 * buttons. Nothing is kept here between calls; the scene holds the whole state.
 */
#include "game/editor/OwnLevelsPanel.h"

#include "game/editor/EditorButton.h"
#include "model/levels/LevelCode.h"

namespace {

constexpr const char* kPanel = "OwnLevelsPanel";
constexpr int kOrder = 400;
// Rows and buttons a finger's size on the shortest phone held (its 48 pixels are 0.8 units
// where the picture is a little smaller than the design's width).
constexpr float kTop = 3.0f;
constexpr float kPitch = 0.9f;
constexpr float kButtonHeight = 0.85f;
constexpr float kWoodTop = 4.5f, kWoodBottom = -4.05f;
constexpr std::size_t kRows = 8;

// "1. 4×4 ★ 3 slides" of a kept level: its size and three-star mark.
void Describe(platform::Scene& scene, platform::GameObject& panel, const std::string& row, const std::string& code,
              std::size_t number, float y) {
    // The level is read without a check, so each code passed in must decode, as those from
    // own_levels::Codes do.
    const model::DecodedLevel d = model::DecodeLevel(code);
    const TableLevel& level = d.level->level;
    const std::string size = std::to_string(level.board.Columns()) + "×" + std::to_string(level.board.Lines());
    const std::string n = std::to_string(d.level->fewestSlides);
    platform::GameObject& name = MakeLabel(scene, &panel, row, {-2.0f, y, 0}, 0.2f, kOrder + 3, 0.9f);
    SetText(name, std::to_string(number) + ". " + size, std::to_string(number) + ". " + size);
    platform::GameObject& star = scene.CreateObject(row + "_Star", &panel);
    star.SetWorldPosition({-1.42f, y, 0});
    platform::SpriteRenderer sprite;
    sprite.sprite = "star_full";
    sprite.size = {0.24f, 0.24f};
    sprite.sortingOrder = kOrder + 3;
    star.sprite = sprite;
    SetText(MakeLabel(scene, &panel, row + "_Slides", {-0.95f, y, 0}, 0.18f, kOrder + 3, 0.72f), n + "スライド",
            n + (d.level->fewestSlides == 1 ? " slide" : " slides"));
}

}  // namespace

void OpenOwnLevelsPanel(platform::Scene& scene, const std::vector<std::string>& codes, const OwnLevelActions& actions) {
    CloseOwnLevelsPanel(scene);
    platform::GameObject& panel = scene.CreateObject(kPanel);
    platform::SpriteRenderer back;
    back.sprite = "ads_board_backdrop";
    back.size = {7.2f, 14};
    back.sortingOrder = kOrder;
    panel.sprite = back;
    platform::PointerArea eat;
    eat.size = {7.2f, 14};
    eat.sortingOrder = kOrder;
    // The backdrop reaches past the wood, so a tap beside the board closes the panel.
    eat.onClick = actions.close;
    panel.pointer = eat;

    platform::GameObject& board = scene.CreateObject("Board", &panel);
    platform::SpriteRenderer wood;
    wood.sprite = "menu_panel";
    const float woodHeight = kWoodTop - kWoodBottom;
    board.SetWorldPosition({0, (kWoodTop + kWoodBottom) / 2, 0});
    wood.size = {5.2f, woodHeight};
    wood.sortingOrder = kOrder + 1;
    board.sprite = wood;
    platform::PointerArea hold;  // a tap on the panel between its buttons closes nothing
    hold.size = {5.2f, woodHeight};
    hold.sortingOrder = kOrder + 1;
    board.pointer = hold;

    SetText(MakeLabel(scene, &panel, "Title", {0, 3.9f, 0}, 0.34f, kOrder + 3), "作ったレベル", "My levels");
    ButtonLook close;
    close.sprite = "close_button";
    close.size = {kButtonHeight, kButtonHeight};
    close.order = kOrder + 4;
    MakeButton(scene, &panel, "CloseButton", {2.15f, 3.9f, 0}, close, "", "", actions.close);

    if (codes.empty()) {
        SetText(MakeLabel(scene, &panel, "Empty", {0, 1.2f, 0}, 0.22f, kOrder + 3, 4.6f),
                "まだありません。\n証明したレベルがここに並びます", "None yet.\nA level you prove is kept here");
        return;
    }
    ButtonLook small;
    small.size = {0.95f, kButtonHeight};
    small.order = kOrder + 4;
    small.textSize = 0.19f;
    for (std::size_t i = 0; i < codes.size() && i < kRows; ++i) {
        // Rows run from the end of the list: with 12 codes row 1 shows codes[11] and row 8 shows
        // codes[4].
        const std::string code = codes[codes.size() - 1 - i];
        const float y = kTop - static_cast<float>(i) * kPitch;
        const std::string row = "Own_" + std::to_string(i + 1);
        Describe(scene, panel, row, code, i + 1, y);
        // Each button holds its own copy of the action and code, because both arguments are
        // references that may be gone when it is tapped.
        MakeButton(scene, &panel, row + "_Play", {0.0f, y, 0}, small, "遊ぶ", "Play", [a = actions.play, code] { a(code); });
        MakeButton(scene, &panel, row + "_Edit", {0.95f, y, 0}, small, "編集", "Edit", [a = actions.edit, code] { a(code); });
        MakeButton(scene, &panel, row + "_Share", {1.95f, y, 0}, small, "シェア", "Share", [a = actions.share, code] { a(code); });
    }
}

void CloseOwnLevelsPanel(platform::Scene& scene) {
    if (platform::GameObject* panel = scene.Find(kPanel)) scene.Destroy(panel);
}

bool OwnLevelsPanelShown(const platform::Scene& scene) { return scene.Find(kPanel) != nullptr; }
