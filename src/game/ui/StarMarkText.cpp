/*
 * Builds the star captions by joining repeated star glyphs and counts with words that
 * LocalizeScript::TranslateWord is given as a pair, Japanese first and English second.
 */
#include "game/ui/StarMarkText.h"

#include "game/ui/LocalizeScript.h"

namespace star_words {

namespace {

std::string Slides(std::int32_t n) {
    const std::string count = std::to_string(n);
    // Just a count of exactly 1 takes the English singular, so 0 reads "0 slides".
    return LocalizeScript::TranslateWord(count + "回", count + (n == 1 ? " slide" : " slides"));
}

}  // namespace

std::string Stars(std::int32_t stars) {
    std::string s;
    for (std::int32_t i = 0; i < stars; ++i) s += "★";
    return s;
}

std::string ThreeStarMark(std::int32_t fewestSlides) {
    if (fewestSlides < 0) return "";
    return Stars(3) + " ≤ " + Slides(fewestSlides);
}

std::string StarTotal(std::int32_t won, std::int32_t most) {
    return LocalizeScript::TranslateWord("星 ", "Stars ") + Stars(1) + " " + std::to_string(won) + " / " + std::to_string(most);
}

std::string WinReason(std::int32_t stars, std::int32_t slidesUsed, bool hinted, bool previewCapped) {
    std::string why;
    // A hint outranks a capped preview: with both flags set the caption names the hint alone.
    if (hinted) why = LocalizeScript::TranslateWord("ヒント使用", "hint used");
    else if (previewCapped) why = LocalizeScript::TranslateWord("予告使用", "preview used");
    else why = Slides(slidesUsed);
    return why + ": " + Stars(stars);
}

}  // namespace star_words
