#pragma once
// Reading values out of content files (templates, scenes) with their type and size checked
// before anything is indexed: a wrong value is a TemplateError naming the file and the key,
// "scenes/game.json: camera.position: expected [x, y]".
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Vec.h"
#include "platform/text/JsonRange.h"  // FitsFloat, FitsInt: the range tests under Number and Integer

namespace platform::checked {

// Where a value sits: its file and its key path. The file is borrowed, so a Where lives no
// longer than the name it was made from.
struct Where {
    const std::string& file;
    std::string key;
    [[noreturn]] void Fail(const std::string& what) const;
    Where operator/(const std::string& k) const { return {file, key.empty() ? k : key + "." + k}; }
    Where operator/(std::size_t i) const { return {file, key + "[" + std::to_string(i) + "]"}; }
};

// A number a float holds (1e300 would be infinity to the game).
float Number(const nlohmann::json& v, const Where& w);
// An integer an int holds.
int Integer(const nlohmann::json& v, const Where& w);
bool Flag(const nlohmann::json& v, const Where& w);
std::string Text(const nlohmann::json& v, const Where& w);
Vec2 Pair(const nlohmann::json& v, const Where& w);
// [x, y] or [x, y, z]; a missing z is `z`.
Vec3 Triple(const nlohmann::json& v, const Where& w, float z = 0);
// At least two [x, y] points.
std::vector<Vec2> Points(const nlohmann::json& v, const Where& w);
// "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(const nlohmann::json& v, const Where& w);
// An object holding only the keys a table allows; anything else is an error naming the key.
void OnlyKeys(const nlohmann::json& d, const Where& w, std::initializer_list<const char*> allowed);

}  // namespace platform::checked
