#include "game/ui/PieceCardScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/ui/LocalizeScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace {

constexpr const char* kCardTemplate = "PieceCard";

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Whether a piece of this kind is on the board now (the board's pieces are instances of
// the piece templates, named after them; a bolted tile is a tile wearing the steel look).
bool OnBoard(platform::Scene& scene, const PieceCardScript::Kind& kind) {
    for (platform::GameObject* o : scene.Objects()) {
        if (o == nullptr || !o->IsActive()) continue;
        if (!kind.markSprite.empty() && o->sprite && o->sprite->sprite == kind.markSprite) return true;
        for (const std::string& p : kind.prefixes)
            if (StartsWith(o->Name(), p)) return true;
    }
    return false;
}

// A rule is due from its level on; a piece when one is on the board.
bool Due(platform::Scene& scene, const PieceCardScript::Kind& kind) {
    if (kind.rule) return kind.firstLevel >= 0 && StatusControlScript::sCurrentSceneNumber >= kind.firstLevel;
    return OnBoard(scene, kind);
}

void SetText(platform::GameObject& card, const std::string& child, const std::string& text) {
    platform::GameObject* o = card.Find(child);
    if (o != nullptr && o->text) o->text->text = text;
}

void SetSprite(platform::GameObject& card, const std::string& child, const std::string& sprite) {
    platform::GameObject* o = card.Find(child);
    if (o == nullptr || !o->sprite) return;
    o->sprite->sprite = sprite;
    o->sprite->enabled = !sprite.empty();
}

}  // namespace

const std::vector<PieceCardScript::Kind>& PieceCardScript::Kinds() {
    static const std::vector<Kind> kinds = {
        {"Goal", {}, "", "basket_front", "",
         "めあて", "The goal",
         "タイルを動かして\nかごまでの道を作り、\n赤いボタンで転がそう。", "Slide the tiles to make\na way to the basket, then\npress the red button.",
         true, 0},
        {"Runs", {}, "", "tile_wood", "",
         "まとめてスライド", "A run slides as one",
         "穴と同じ列のタイルは\n間のタイルごと動き、\nまとめて1回です。", "Tap a tile in line with\nthe hole: all between\nmove too, as 1 slide.",
         true, 1},
        {"Stars", {}, "", "star_full", "",
         "星", "Stars",
         "最少の回数なら★★★。\nヒントを使うと★、\n予告を見ると★★まで。", "★★★: the fewest slides\n(see under the counter).\nHint: ★, preview: ★★.",
         true, 2},
        {"Steel", {}, "fix_block_tile", "fix_block_tile", "",
         "鉄のタイル", "Steel tile",
         "ボルトで留められていて\n動かせません。", "It is bolted down:\nit never moves."},
        {"Turn", {"Rotate"}, "", "tile_wood", "badge_rotate",
         "回るタイル", "Turning tile",
         "タップすると\n右に90度回ります。", "Tap it to turn it\na quarter turn."},
        {"Mirror", {"Flip"}, "", "tile_wood", "badge_flip",
         "反転タイル", "Mirroring tile",
         "タップすると\n左右が入れ替わります。", "Tap it to flip it\nleft to right."},
        {"Triangle", {"Triangle"}, "", "board_triangle_left", "",
         "三角", "Triangle",
         "ドーナツを\n横へ転がします。", "It rolls the donut\noff to the side."},
        {"BlackHole", {"BlackHole_"}, "", "black_hole", "",
         "ブラックホール", "Black hole",
         "ドーナツを\n吸い込んでしまいます。", "It swallows the donut:\nsteer clear of it."},
        {"Warp", {"WarpIn_", "Warpout_"}, "", "warp_in_ring", "warp_out_ring",
         "ワープ", "Warp",
         "入口に入ったドーナツは\n出口から出てきます。", "A donut that rolls in\ncomes out of the exit."},
        // Always there, these come only with the lesson.
        {"Lives", {}, "", "lives_donut", "",
         "ドーナツはライフ", "Donuts are lives",
         "失敗するとひとつ減り、\n30分ごとにひとつ\n戻ってきます。", "A lost try costs one.\nOne comes back\nevery 30 minutes.",
         true, -1},
        {"Assists", {}, "", "hint_button", "",
         "もどすとヒント", "Undo and hint",
         "もどすで手を戻せます。\n電球は次の一手を\n教えます(星は1つ)。", "Undo takes taps back.\nThe bulb shows the\nnext tap (then ★).",
         true, -1},
        {"Preview", {}, "", "preview_button", "",
         "コースの予告", "Roll preview",
         "ドーナツの通り道が\n見えます。使うと\n星は2つまで。", "It shows where the\ndonut will roll. A win\nafter it: 2 stars at most."},
        {"Keys", {}, "", "focus_ring_round", "",
         "キーで遊ぶ", "Keys",
         "矢印で選んでスペースで\nタップ。転がる間は\nスペース長押しで3倍速。", "Arrows pick, Space taps,\nEsc: menu. Hold Space\n(or the screen): 3x roll.",
         true, -1},
    };
    return kinds;
}

void PieceCardScript::MarkAllMet(platform::SettingsStore& store) {
    for (const Kind& kind : Kinds()) store.SetInt(StoreKey(kind), 1);
}

bool PieceCardScript::IsShowing(platform::Scene& scene) {
    std::erase_if(sShown, [&](const platform::ObjectRef& ref) {
        platform::GameObject* o = ref.get();
        return o == nullptr || &o->GetScene() != &scene || o->IsDestroyed();
    });
    return !sShown.empty();
}

PieceCardScript* PieceCardScript::Show(platform::Scene& scene, const Kind& kind) {
    try {
        platform::GameObject& card = scene.Instantiate(kCardTemplate, {0, 0, 0}, 0.0f);
        sShown.emplace_back(&card);
        auto* script = card.GetBehaviour<PieceCardScript>();
        if (script != nullptr) script->Present(kind);
        platform::Log::Info("piece card: " + kind.key);
        return script;
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("cannot show ") + kCardTemplate + ": " + e.what());
        return nullptr;
    }
}

bool PieceCardScript::ShowIfNew(platform::Scene& scene) {
    if (IsShowing(scene)) return true;
    auto& store = platform::Engine::Current().Settings();
    for (const Kind& kind : Kinds()) {
        if (store.GetInt(StoreKey(kind), 0) != 0 || !Due(scene, kind)) continue;
        return Show(scene, kind) != nullptr;
    }
    return false;
}

PieceCardScript* PieceCardScript::LessonCard(platform::Scene& scene) {
    if (!IsShowing(scene)) return nullptr;
    for (const platform::ObjectRef& ref : sShown)
        if (auto* script = ref->GetBehaviour<PieceCardScript>(); script != nullptr && script->lessonIndex_ >= 0)
            return script;
    return nullptr;
}

void PieceCardScript::StartLessonCard(int index) { lessonIndex_ = index; }

bool PieceCardScript::IsInLesson(platform::Scene& scene) { return LessonCard(scene) != nullptr; }

void PieceCardScript::EndLesson(platform::Scene& scene) {
    if (PieceCardScript* card = LessonCard(scene)) scene.Destroy(&card->gameObject());
}

bool PieceCardScript::ShowLesson(platform::Scene& scene) {
    if (IsInLesson(scene)) return true;
    PieceCardScript* card = Show(scene, Kinds().front());
    if (card != nullptr) card->StartLessonCard(0);
    return card != nullptr;
}

void PieceCardScript::Present(const Kind& kind) {
    kind_ = &kind;
    key_ = kind.key;
    platform::GameObject& card = gameObject();
    SetSprite(card, "Panel/Piece", kind.sprite);
    SetSprite(card, "Panel/Badge", kind.badge);
    SetText(card, "Panel/Title", LocalizeScript::TranslateWord(kind.jpnTitle, kind.engTitle));
    SetText(card, "Panel/Text", LocalizeScript::TranslateWord(kind.jpnText, kind.engText));
    SetText(card, "Panel/Hint", LocalizeScript::TranslateWord("タップして続ける", "Tap to go on"));
}

void PieceCardScript::OnClickClose() {
    if (gameObject().IsDestroyed()) return;
    platform::Scene& s = scene();
    if (lessonIndex_ >= 0) {
        // A lesson teaches without meeting: the store is left as it was.
        const int next = lessonIndex_ + 1;
        s.Destroy(&gameObject());
        if (next < static_cast<int>(Kinds().size())) {
            if (PieceCardScript* card = Show(s, Kinds()[static_cast<std::size_t>(next)])) card->StartLessonCard(next);
        } else if (platform::GameObject* menu = s.Find("MenuButton")) {
            // By name, as a tap on the button calls it: the card need not know the menu.
            if (platform::Behaviour* script = menu->GetBehaviour("MenuScript")) script->CallMethod("OnClickMenu");
        }
        return;
    }
    auto& store = platform::Engine::Current().Settings();
    store.SetInt(kind_ != nullptr ? StoreKey(*kind_) : StoreKey(key_), 1);
    store.Save();
    s.Destroy(&gameObject());
    ShowIfNew(s);
}
