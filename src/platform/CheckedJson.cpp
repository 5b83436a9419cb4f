/*
 * Turns parsed JSON values into plain C++ types, testing kind, size or range before a value is
 * converted or an element is indexed. The compound readers build on the scalar ones: Points calls
 * Pair, which calls Number, and ParseColor starts from Text. A failed test throws through
 * Where::Fail, which does not return, so the code after a check can rely on it.
 */
#include "platform/CheckedJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Templates.h"

namespace platform::checked {

using json = nlohmann::json;

void Where::Fail(const std::string& what) const { throw TemplateError(file + ": " + key + ": " + what); }

float Number(const json& v, const Where& w) {
    if (!v.is_number()) w.Fail("expected a number");
    if (!FitsFloat(v)) w.Fail("number out of range");
    return v.get<float>();
}

int Integer(const json& v, const Where& w) {
    if (!FitsInt(v)) w.Fail("expected an integer");
    return v.get<int>();
}

bool Flag(const json& v, const Where& w) {
    if (!v.is_boolean()) w.Fail("expected true or false");
    return v.get<bool>();
}

std::string Text(const json& v, const Where& w) {
    if (!v.is_string()) w.Fail("expected a string");
    return v.get<std::string>();
}

Vec2 Pair(const json& v, const Where& w) {
    if (!v.is_array() || v.size() != 2) w.Fail("expected [x, y]");
    return {Number(v[0], w), Number(v[1], w)};
}

// `z` is used just for a two-element array; an explicit third number replaces it.
Vec3 Triple(const json& v, const Where& w, float z) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) w.Fail("expected [x, y] or [x, y, z]");
    return {Number(v[0], w), Number(v[1], w), v.size() > 2 ? Number(v[2], w) : z};
}

std::vector<Vec2> Points(const json& v, const Where& w) {
    if (!v.is_array() || v.size() < 2) w.Fail("expected a list of [x, y] points");
    std::vector<Vec2> pts;
    // The index joins the key path, so a bad third point under "path" is reported as "path[2]".
    for (std::size_t i = 0; i < v.size(); ++i) pts.push_back(Pair(v[i], w / i));
    return pts;
}

Color ParseColor(const json& v, const Where& w) {
    std::string s = Text(v, w);
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') w.Fail("expected #RRGGBB or #RRGGBBAA");
    auto hex = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            // tolower is undefined for negative values, which a plain char can hold for non-ASCII
            // bytes, hence the cast.
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) w.Fail("expected #RRGGBB or #RRGGBBAA");
            // Two digits give at most 255: "80" becomes 8 * 16 + 0 = 128.
            value = value * 16 + digit;
        }
        return static_cast<std::uint8_t>(value);
    };
    return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : std::uint8_t{255}};
}

// Stops at the first unknown key; an allowed key that is absent is no error.
void OnlyKeys(const json& d, const Where& w, std::initializer_list<const char*> allowed) {
    if (!d.is_object()) w.Fail("expected an object");
    // A named key, not a structured binding: clang before 16 cannot capture those.
    for (const auto& item : d.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            (w / key).Fail("unknown key");
    }
}

}  // namespace platform::checked
