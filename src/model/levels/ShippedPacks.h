#pragma once
// The level packs the game ships beside its own levels (assets/packs), easiest first.
#include <array>

namespace levelpack {

struct ShippedPack {
    const char* key;   // the name the store's keys use ("Easy")
    const char* file;  // under the assets
    const char* jpn;   // the names shown
    const char* eng;
};

inline constexpr int kShippedPacks = 3;

inline constexpr std::array<ShippedPack, kShippedPacks> kShipped{{
    {"Easy", "packs/easy.json", "初級", "Easy"},
    {"Medium", "packs/medium.json", "中級", "Medium"},
    {"Hard", "packs/hard.json", "上級", "Hard"},
}};

}  // namespace levelpack
