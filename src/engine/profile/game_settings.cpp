/*
 * Turns the settings into JSON text and back, and holds those in force together with their file.
 * Loading reads the text, checks its nesting, parses it and takes the known keys one by one.
 * Unknown keys travel as text in otherKeys_ from a load to the next write, which puts them back
 * after the known ones. Listeners are told once the new settings are in place.
 */
#include "profile/game_settings.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "util/file_io.h"

namespace vorrald {

namespace battle_speed {

int valid(int speed) { return std::ranges::find(choices, speed) == choices.end() ? choices.front() : speed; }

int next(int speed) {
    // valid makes sure the search succeeds, so at + 1 is at most the end. 2 gives 4, and 4 wraps
    // round to 1.
    const auto at = std::ranges::find(choices, valid(speed));
    return at + 1 == choices.end() ? choices.front() : *(at + 1);
}

}  // namespace battle_speed

namespace {

constexpr std::uintmax_t maxFileBytes = 64 * 1024;
constexpr std::string_view logSource = "GameSettingsProvider";

using Json = nlohmann::ordered_json;

// Takes the key's value into `into` when it is of the right kind and `accepts` it; otherwise says
// why in `refused` and leaves the default.
template <class T, class Accepts>
void readKey(const Json& object, const char* key, T& into, std::vector<std::string>& refused, Accepts accepts,
             const char* expected) {
    const auto found = object.find(key);
    // A missing key keeps its default and is not reported as refused.
    if (found == object.end()) return;
    // Whole numbers are read wide, so that one beyond an int is refused rather than cut.
    using Read = std::conditional_t<std::is_same_v<T, bool>, bool, std::int64_t>;
    const bool rightKind = std::is_same_v<T, bool> ? found->is_boolean() : found->is_number_integer();
    // For example 4294967297, which is 2^32 + 1, would become 1 if cut to 32 bits; read wide, it
    // matches no choice. A fraction such as 2.0 fails the kind test before this.
    if (rightKind && accepts(found->get<Read>())) {
        into = T(found->get<Read>());
        return;
    }
    refused.push_back(std::string("\"") + key + "\" is not " + expected);
}

// A new setting must be named here as well as in the read and write functions, or its value is
// also carried along among the unknown keys.
constexpr const char* knownKeys[] = {"battleSpeed", "enemyForecast", "muteWhenUnfocused"};

// Whether the text's arrays and objects nest deeper than `limit`, counted outside its strings. The
// parser keeps no bound of its own, while copying and writing a value recurse once a level: a file
// of nothing but brackets would overflow the stack long before the file's size limit.
bool nestsDeeperThan(std::string_view text, std::size_t limit) {
    // Both kinds of bracket share one count, since the parser checks later that they match. With a
    // limit of 1, "[[" reaches 2 and returns true.
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash covers just the next character, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth guard on closing brackets below keeps a stray one from wrapping the
            // unsigned count round to a huge value.
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string writeGameSettings(const GameSettings& settings, std::string_view otherKeys) {
    Json json{{"battleSpeed", settings.battleSpeed},
              {"enemyForecast", settings.enemyForecast},
              {"muteWhenUnfocused", settings.muteWhenUnfocused}};
    // Parsing without exceptions gives a discarded value for bad text. That is not an object, so
    // only the known keys are then written.
    const Json others = Json::parse(otherKeys, nullptr, false);
    if (others.is_object())
        for (const auto& [key, value] : others.items())
            if (!json.contains(key)) json[key] = value;
    return json.dump(2) + "\n";
}

ReadGameSettings readGameSettings(std::string_view text) {
    // Must come before the parse, so that deeply nested text never becomes a value.
    if (nestsDeeperThan(text, maxSettingsDepth))
        throw SettingsFormatError("nested deeper than " + std::to_string(maxSettingsDepth) + " levels");
    const Json json = Json::parse(text, nullptr, false);
    // Malformed text ends up here too, because the parse returns a discarded value instead of
    // throwing.
    if (!json.is_object()) throw SettingsFormatError("not a JSON object");
    ReadGameSettings read;
    GameSettings& settings = read.settings;
    const auto any = [](auto) { return true; };
    readKey(
        json, "battleSpeed", settings.battleSpeed, read.refused,
        [](std::int64_t speed) {
            return std::ranges::find(battle_speed::choices, speed) != battle_speed::choices.end();
        },
        "1, 2 or 4");
    readKey(json, "enemyForecast", settings.enemyForecast, read.refused, any, "true or false");
    readKey(json, "muteWhenUnfocused", settings.muteWhenUnfocused, read.refused, any, "true or false");
    // Starts as an object, since a default value would be written as null when there are no
    // unknown keys.
    Json others = Json::object();
    for (const auto& [key, value] : json.items())
        if (std::ranges::find(knownKeys, key) == std::end(knownKeys)) others[key] = value;
    read.otherKeys = others.dump();
    return read;
}

GameSettingsProvider::GameSettingsProvider(std::filesystem::path file, Logger& logger)
    : file_(std::move(file)), logger_(logger) {}

void GameSettingsProvider::load() {
    std::error_code missing;
    // symlink_status looks at the link itself, so a link whose target is gone counts as present
    // and goes on to the read. With no file, the defaults apply and nothing is written.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, missing))) {
        settings_ = {};
        otherKeys_ = "{}";
        notifyListeners();
        return;
    }
    try {
        ReadGameSettings read = readGameSettings(readWholeFile(file_, maxFileBytes));
        settings_ = read.settings;
        otherKeys_ = std::move(read.otherKeys);
        if (!read.refused.empty()) {
            std::string reasons;
            for (const std::string& reason : read.refused) reasons += (reasons.empty() ? "" : "; ") + reason;
            logger_.log(LogLevel::warning,
                        "settings file " + file_.string() + ": " + reasons + "; the default is taken and written",
                        logSource);
            // write catches its own exceptions, so a failure here does not reach the handler below
            // and discard the settings just read.
            write();
        }
    } catch (const std::exception& error) {
        logger_.log(LogLevel::warning, "settings file " + file_.string() + " ignored and rewritten: " + error.what(),
                    logSource);
        settings_ = {};
        // The unknown keys are dropped as well, so nothing from an unreadable file or an earlier
        // load gets into the rewritten one.
        otherKeys_ = "{}";
        write();
    }
    notifyListeners();
}

void GameSettingsProvider::update(const GameSettings& settings) {
    // Equal settings cause neither a write nor a notification.
    if (settings == settings_) return;
    settings_ = settings;
    write();
    notifyListeners();
}

// Writes the known settings and the kept unknown keys together. A failure is logged and goes no
// further, so callers still notify their listeners.
void GameSettingsProvider::write() {
    try {
        replaceFileContent(file_, writeGameSettings(settings_, otherKeys_));
    } catch (const std::exception& error) {
        logger_.log(LogLevel::warning, "settings not written: " + std::string(error.what()), logSource);
    }
}

}  // namespace vorrald
