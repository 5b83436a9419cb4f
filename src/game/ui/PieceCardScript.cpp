/*
 * Picks the first piece kind that is on the board and not yet in the store, and shows its card.
 * One table feeds both uses of the cards: ShowIfNew filters it by store and board, while the
 * lesson walks it by index from 0. Both go through Show, which makes the card, lists it in sShown
 * and fills it. OnClickClose then moves things on, writing the store only for a card outside a
 * lesson. Questions about what is up are answered from sShown, which IsShowing must prune before
 * it is read.
 */
#include "game/ui/PieceCardScript.h"

#include "game/ui/LocalizeScript.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace {

constexpr const char* kCardTemplate = "PieceCard";
constexpr const char* kCardName = "PieceCard(Clone)";

// rfind with position 0 tests the start of the name alone, without searching the rest. An empty
// prefix would match every name.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Whether a piece of this kind is on the board now (the board's pieces are instances of
// the piece templates, named after them; a bolted tile is a tile wearing the steel look).
bool OnBoard(platform::Scene& scene, const PieceCardScript::Kind& kind) {
    for (platform::GameObject* o : scene.Objects()) {
        if (o == nullptr || !o->IsActive()) continue;
        // The test for an empty mark matters: SetSprite leaves an empty sprite name on a badge
        // that has none, and a kind without a mark would otherwise match it.
        if (!kind.markSprite.empty() && o->sprite && o->sprite->sprite == kind.markSprite) return true;
        for (const std::string& p : kind.prefixes)
            if (StartsWith(o->Name(), p)) return true;
    }
    return false;
}

void SetText(platform::GameObject& card, const std::string& child, const std::string& text) {
    platform::GameObject* o = card.Find(child);
    if (o != nullptr && o->text) o->text->text = text;
}

// An empty name switches the sprite off, so a kind without a badge shows none; any other name
// switches it on again.
void SetSprite(platform::GameObject& card, const std::string& child, const std::string& sprite) {
    platform::GameObject* o = card.Find(child);
    if (o == nullptr || !o->sprite) return;
    o->sprite->sprite = sprite;
    o->sprite->enabled = !sprite.empty();
}

}  // namespace

// The order here is the order of the lesson and also decides which of several new kinds comes
// first. The entries are filled by position, so a new member in the middle of Kind shifts every
// text after it. A kind's key is part of its store key: renaming it makes players meet that kind
// again.
const std::vector<PieceCardScript::Kind>& PieceCardScript::Kinds() {
    static const std::vector<Kind> kinds = {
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
        // The preview button is always there: its card comes only with the lesson.
        {"Preview", {}, "", "preview_button", "",
         "コースの予告", "Roll preview",
         "ドーナツの通り道が\n見えます。使うと\n星は2つまで。", "It shows where the\ndonut will roll. A win\nafter it: 2 stars at most."},
    };
    return kinds;
}

void PieceCardScript::MarkAllMet(platform::SettingsStore& store) {
    for (const Kind& kind : Kinds()) store.SetInt(StoreKey(kind.key), 1);
}

bool PieceCardScript::IsShowing(platform::Scene& scene) {
    // Cards already destroyed are dropped along with those that are gone, so a card just closed no
    // longer counts. Cards of another scene are forgotten too.
    std::erase_if(sShown, [&](const platform::ObjectRef& ref) {
        platform::GameObject* o = ref.get();
        return o == nullptr || &o->GetScene() != &scene || o->IsDestroyed();
    });
    return !sShown.empty();
}

PieceCardScript* PieceCardScript::Show(platform::Scene& scene, const Kind& kind) {
    try {
        platform::GameObject& card = scene.Instantiate(kCardTemplate, {0, 0, 0}, 0.0f);
        // Listed before anything else is done with it, so that a card whose template lacks this
        // behaviour still counts as showing, though Show then returns null.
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

// Shows one card at most; the rest follow as each is closed. With Steel met and both Turn and Warp
// new on the board, Turn comes now and Warp when Turn's card closes. A card already up, a lesson's
// included, gives true at once.
bool PieceCardScript::ShowIfNew(platform::Scene& scene) {
    if (IsShowing(scene)) return true;
    auto& store = platform::Engine::Current().Settings();
    for (const Kind& kind : Kinds()) {
        if (store.GetInt(StoreKey(kind.key), 0) != 0 || !OnBoard(scene, kind)) continue;
        return Show(scene, kind) != nullptr;
    }
    return false;
}

PieceCardScript* PieceCardScript::LessonCard(platform::Scene& scene) {
    // This call also prunes sShown, which is why the loop below can use each reference without a
    // null test.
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
    // Show leaves lessonIndex_ at -1, the mark of an ordinary card; setting it to 0 makes this one
    // a lesson card, whose tap leads to index 1.
    if (card != nullptr) card->StartLessonCard(0);
    return card != nullptr;
}

void PieceCardScript::Present(const Kind& kind) {
    key_ = kind.key;
    platform::GameObject& card = gameObject();
    SetSprite(card, "Panel/Piece", kind.sprite);
    SetSprite(card, "Panel/Badge", kind.badge);
    SetText(card, "Panel/Title", LocalizeScript::TranslateWord(kind.jpnTitle, kind.engTitle));
    SetText(card, "Panel/Text", LocalizeScript::TranslateWord(kind.jpnText, kind.engText));
    SetText(card, "Panel/Hint", LocalizeScript::TranslateWord("タップして続ける", "Tap to go on"));
}

void PieceCardScript::OnClickClose() {
    // A second tap on a card already destroyed must not move the lesson on twice or show another
    // card.
    if (gameObject().IsDestroyed()) return;
    platform::Scene& s = scene();
    if (lessonIndex_ >= 0) {
        // A lesson teaches without meeting: the store is left as it was.
        const int next = lessonIndex_ + 1;
        s.Destroy(&gameObject());
        // With the seven kinds above, closing index 5 shows index 6; closing index 6 gives 7,
        // which is past the end, so the menu opens instead.
        if (next < static_cast<int>(Kinds().size())) {
            if (PieceCardScript* card = Show(s, Kinds()[static_cast<std::size_t>(next)])) card->StartLessonCard(next);
        } else if (platform::GameObject* menu = s.Find("MenuButton")) {
            // By name, as a tap on the button calls it: the card need not know the menu.
            if (platform::Behaviour* script = menu->GetBehaviour("MenuScript")) script->CallMethod("OnClickMenu");
        }
        return;
    }
    auto& store = platform::Engine::Current().Settings();
    // Stored before ShowIfNew runs, or the same kind, still on the board, would be shown again.
    // The card is destroyed first as well, since ShowIfNew stops at a card that is still showing.
    store.SetInt(StoreKey(key_), 1);
    store.Save();
    s.Destroy(&gameObject());
    ShowIfNew(s);
}
