/*
 * Reads and writes the winning taps of each level as JSON. Levels are numbered from 1 in the file
 * and from 0 in memory, so both directions shift by one. Quarter turns and mirroring are written
 * only when set, and the reader fills in 0 and false where they are left out, so the two functions
 * must keep the same defaults.
 */
#include "app/checker/Solutions.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace checker {

using nlohmann::json;

std::string SolutionsPath(const std::string& assetsRoot) { return assetsRoot + "/solutions.json"; }

Solutions ReadSolutions(const std::string& path) {
    Solutions out;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as no solutions; one that opens but is malformed throws,
    // with its path in the message.
    if (!in) return out;
    try {
        json doc = json::parse(in);
        for (const json& l : doc.at("levels")) {
            Solution s;
            s.level = l.at("level").get<int>() - 1;
            for (const json& t : l.at("taps")) s.taps.push_back({t.at(0).get<int>(), t.at(1).get<int>()});
            if (l.contains("turns"))
                for (const json& t : l["turns"]) {
                    TurnSetting ts;
                    ts.home = {t.at("cell").at(0).get<int>(), t.at("cell").at(1).get<int>()};
                    ts.quarterTurns = t.value("quarterTurns", 0);
                    ts.mirrored = t.value("mirrored", false);
                    s.turns.push_back(ts);
                }
            // A level listed twice keeps the later entry.
            out[s.level] = s;
        }
    } catch (const json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    return out;
}

bool WriteSolutions(const std::string& path, const Solutions& solutions) {
    // One level a line, so a change to one level reads as a one-line difference.
    std::ostringstream s;
    s << "{\"levels\": [\n";
    bool first = true;
    for (const auto& [level, sol] : solutions) {
        if (!first) s << ",\n";
        first = false;
        json taps = json::array();
        for (auto [l, c] : sol.taps) taps.push_back({l, c});
        json turns = json::array();
        for (const TurnSetting& t : sol.turns) {
            json j = {{"cell", {t.home.first, t.home.second}}};
            if (t.quarterTurns) j["quarterTurns"] = t.quarterTurns;
            if (t.mirrored) j["mirrored"] = true;
            turns.push_back(j);
        }
        json entry = {{"level", level + 1}, {"taps", taps}};
        if (!turns.empty()) entry["turns"] = turns;
        s << "  " << entry.dump();
    }
    s << "\n]}\n";
    // Opened only once the whole text exists, because opening empties the old file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << s.str();
    return static_cast<bool>(out);
}

}  // namespace checker
