#include "profile/game_settings.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "round/battle_speed.h"
#include "util/file_io.h"

namespace vorrald {

namespace {

constexpr std::uintmax_t maxFileBytes = 64 * 1024;
constexpr std::string_view logSource = "GameSettingsProvider";

template <class T>
void readKey(const nlohmann::json& object, const char* key, T& into) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) throw SettingsFormatError(std::string("\"") + key + "\" is not true or false");
    } else {
        if (!found->is_number_integer())
            throw SettingsFormatError(std::string("\"") + key + "\" is not a whole number");
    }
    into = found->get<T>();
}

}  // namespace

std::string writeGameSettings(const GameSettings& settings) {
    const nlohmann::ordered_json json{{"battleSpeed", settings.battleSpeed},
                                      {"enemyForecast", settings.enemyForecast},
                                      {"muteWhenUnfocused", settings.muteWhenUnfocused}};
    return json.dump(2) + "\n";
}

GameSettings readGameSettings(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw SettingsFormatError("not a JSON object");
    GameSettings settings;
    readKey(json, "battleSpeed", settings.battleSpeed);
    readKey(json, "enemyForecast", settings.enemyForecast);
    readKey(json, "muteWhenUnfocused", settings.muteWhenUnfocused);
    if (battle_speed::valid(settings.battleSpeed) != settings.battleSpeed)
        throw SettingsFormatError("\"battleSpeed\" is not 1, 2 or 4");
    return settings;
}

GameSettingsProvider::GameSettingsProvider(std::filesystem::path file, Logger& logger)
    : file_(std::move(file)), logger_(logger) {}

void GameSettingsProvider::load() {
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, missing))) {
        settings_ = {};
        notifyListeners();
        return;
    }
    try {
        settings_ = readGameSettings(readWholeFile(file_, maxFileBytes));
    } catch (const std::exception& error) {
        logger_.log(LogLevel::warning, "settings file " + file_.string() + " ignored and rewritten: " + error.what(),
                    logSource);
        settings_ = {};
        write();
    }
    notifyListeners();
}

void GameSettingsProvider::update(const GameSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    write();
    notifyListeners();
}

void GameSettingsProvider::write() {
    try {
        replaceFileContent(file_, writeGameSettings(settings_));
    } catch (const std::exception& error) {
        logger_.log(LogLevel::warning, "settings not written: " + std::string(error.what()), logSource);
    }
}

}  // namespace vorrald
