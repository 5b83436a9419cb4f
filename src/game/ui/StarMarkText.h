#pragma once
// The words of the stars, in the player's language: the three-star mark shown before the
// roll ("★★★ ≤ 3 slides") and the reason a win's stars are what they are ("3 slides: ★★★",
// "hint used: ★", "preview used: ★★"), and the level select's total.
#include <cstdint>
#include <string>

namespace star_words {

std::string Stars(std::int32_t stars);
// Empty when the level has no known fewest (then there is no mark to show).
std::string ThreeStarMark(std::int32_t fewestSlides);
// The stars won out of all there are on a page of the level select ("★ 12 / 87").
std::string StarTotal(std::int32_t won, std::int32_t most);
std::string WinReason(std::int32_t stars, std::int32_t slidesUsed, bool hinted, bool previewCapped);

}  // namespace star_words
