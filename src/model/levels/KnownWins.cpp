/*
 * Carries a level's known wins into its JSON entry and back. Both directions rest on the same
 * conventions: a level that was not searched has no "wins" field at all, a search that found
 * nothing has an empty list, and only a win that is not robust is marked. A change to one function
 * needs the matching change in the other.
 */
#include "model/levels/KnownWins.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/text/JsonRange.h"

namespace tapboard {

using nlohmann::json;

namespace {

int Int(const json& v, const std::string& where, const char* key) {
    // FitsInt is tested first, so get<int>() runs only on a value that fits.
    if (!platform::checked::FitsInt(v) || v.get<int>() < 0)
        throw std::runtime_error(where + ": " + key + ": expected a count from 0");
    return v.get<int>();
}

}  // namespace

int KnownWins::FewestSlides() const {
    // -1 means no win seen yet, so the first win is taken whatever its slides.
    int fewest = -1;
    for (const KnownWin& w : wins)
        if (fewest < 0 || w.slides < fewest) fewest = w.slides;
    return fewest;
}

void WriteKnownWins(const KnownWins& known, json& entry) {
    if (!known.searched) return;
    json wins = json::array();
    for (const KnownWin& w : known.wins) {
        json taps = json::array();
        for (auto [l, c] : w.taps) taps.push_back({l, c});
        json j = {{"taps", taps}, {"slides", w.slides}};
        if (!w.robust) j["frail"] = true;
        wins.push_back(j);
    }
    entry["wins"] = wins;
    if (known.bound.complete) entry["searched"] = "complete";
    else entry["searched"] = {{"slides", known.bound.next.slides}, {"taps", known.bound.next.taps}};
}

KnownWins ReadKnownWins(const json& entry, const std::string& where) {
    KnownWins known;
    if (!entry.contains("wins")) return known;
    known.searched = true;
    try {
        for (const json& w : entry.at("wins")) {
            KnownWin win;
            for (const json& t : w.at("taps")) {
                if (!t.is_array() || t.size() != 2) throw std::runtime_error(where + ": wins: expected [line, column]");
                win.taps.push_back({Int(t[0], where, "wins"), Int(t[1], where, "wins")});
            }
            win.slides = Int(w.at("slides"), where, "slides");
            win.robust = !w.value("frail", false);
            known.wins.push_back(std::move(win));
        }
        // Wins without a "searched" field count as a complete search. Binding to a const reference
        // keeps the temporary alive while s is in use.
        const json& s = entry.contains("searched") ? entry["searched"] : json("complete");
        if (s.is_string()) {
            if (s.get<std::string>() != "complete") throw std::runtime_error(where + ": searched: expected \"complete\" or a bound");
        } else {
            known.bound.complete = false;
            known.bound.next = {Int(s.at("slides"), where, "searched"), Int(s.at("taps"), where, "searched")};
        }
    } catch (const json::exception& e) {
        // Only JSON errors need `where` added; the runtime_errors thrown above already carry it
        // and pass through.
        throw std::runtime_error(where + ": " + e.what());
    }
    return known;
}

}  // namespace tapboard
