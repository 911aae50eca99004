#pragma once

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scenario.h"

// Helpers that let a test read as a short scenario script followed by checks on the shown state.
namespace vorrald::testing {

struct ScenarioRun {
    std::string out;
    std::string err;
    int status = 0;

    std::vector<std::string> outLines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

inline ScenarioRun runScenario(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = sim::runScenarioScript(in, out, err);
    return {out.str(), err.str(), status};
}

// Every `show` of a script that must run cleanly, in order; refusals fail the test unless allowed.
inline std::vector<nlohmann::json> shows(const std::string& script, bool refusalsAllowed = false) {
    const ScenarioRun run = runScenario(script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<nlohmann::json> shown;
    for (const std::string& line : run.outLines()) {
        if (line.rfind("refused ", 0) == 0) {
            if (!refusalsAllowed) ADD_FAILURE() << line;
            continue;
        }
        shown.push_back(nlohmann::json::parse(line));
    }
    return shown;
}

// The state printed by the script's last `show`.
inline nlohmann::json showJson(const std::string& script) {
    const auto shown = shows(script);
    if (shown.empty()) {
        ADD_FAILURE() << "the script shows nothing";
        return nlohmann::json::object();
    }
    return shown.back();
}

// The board piece on a tile, or null.
inline nlohmann::json pieceAt(const nlohmann::json& shown, int x, int y) {
    for (const auto& piece : shown["board"]["pieces"])
        if (piece["x"] == x && piece["y"] == y) return piece;
    return nullptr;
}

inline int hpAt(const nlohmann::json& shown, int x, int y) {
    const auto piece = pieceAt(shown, x, y);
    if (piece.is_null()) {
        ADD_FAILURE() << "no piece at " << x << "," << y;
        return -1;
    }
    return piece["hp"];
}

// Effect name to strength.
inline std::map<std::string, int> effectsOf(const nlohmann::json& piece) {
    std::map<std::string, int> effects;
    if (piece.is_null()) return effects;
    for (const auto& effect : piece["effects"]) effects[effect["name"]] = effect["strength"];
    return effects;
}

inline std::map<std::string, int> effectsAt(const nlohmann::json& shown, int x, int y) {
    return effectsOf(pieceAt(shown, x, y));
}

// "Name x,y" for every entry of a list of placed pieces (the board or the queue).
inline std::vector<std::string> placed(const nlohmann::json& list) {
    std::vector<std::string> out;
    for (const auto& piece : list)
        out.push_back(piece["name"].get<std::string>() + " " + std::to_string(piece["x"].get<int>()) + "," +
                      std::to_string(piece["y"].get<int>()));
    return out;
}

inline std::vector<std::string> queueOf(const nlohmann::json& shown) { return placed(shown["queue"]); }
inline std::vector<std::string> boardOf(const nlohmann::json& shown) { return placed(shown["board"]["pieces"]); }

// Names in the inventory or shop slots, "" for an empty slot.
inline std::vector<std::string> slotNames(const nlohmann::json& slots) {
    std::vector<std::string> names;
    for (const auto& slot : slots) names.push_back(slot.is_null() ? "" : slot["name"].get<std::string>());
    return names;
}

}  // namespace vorrald::testing
