#include "game/flow/LossCaption.h"

#include "game/pieces/DonutsScript.h"
#include "game/pieces/WarpScript.h"
#include "game/ui/LocalizeScript.h"

using GSE = StatusControlScript::GSE;

namespace {

template <class B, class Test>
bool AnyPiece(const std::vector<platform::ObjectRef>& pieces, Test test) {
    for (const auto& piece : pieces)
        if (const platform::GameObject* go = piece.get())
            if (const B* b = go->GetBehaviour<B>(); b != nullptr && test(*b)) return true;
    return false;
}

}  // namespace

std::string LossCaption(GSE ending, const std::vector<platform::ObjectRef>& pieces) {
    // A caught donut is dropped away below the board and then ends as a fall. It is caught
    // from the black hole's request on, before the donut's next step carries it out.
    if (StatusControlScript::sBlackHoleIn ||
        AnyPiece<DonutsScript>(pieces, [](const DonutsScript& d) { return d.Swallowed(); }))
        return LocalizeScript::TranslateWord("吸い込まれた!", "Swallowed!");
    switch (ending) {
        case GSE::DONUTS_FALL: return LocalizeScript::TranslateWord("落ちちゃった!", "Fell out!");
        case GSE::DONUTS_SLEEP: return LocalizeScript::TranslateWord("止まっちゃった!", "Stuck!");
        case GSE::DONUTS_LOOP:
            // The same status ends a try the player gives up with the retry button.
            if (AnyPiece<WarpScript>(pieces, [](const WarpScript& w) { return w.Looped(); }))
                return LocalizeScript::TranslateWord("ワープで迷子!", "Lost in the warp!");
            return "";
        default: return "";
    }
}
