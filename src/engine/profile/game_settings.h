#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

// The player's choices that the profile does not hold, kept in a small file of their own beside
// it, so that the profile's format stays as it is.
struct GameSettings {
    // 1, 2 or 4: how much faster than the game's own rhythm a turn plays.
    int battleSpeed = 1;
    // Whether the board shows what the enemies will do in the coming turn.
    bool enemyForecast = true;
    // Whether the game falls silent while its window is not the active one.
    bool muteWhenUnfocused = false;
    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

class SettingsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One JSON object; the reader ignores keys it does not know and takes the default for a missing
// one, so that older and newer games share the file. A value of the wrong type is refused.
std::string writeGameSettings(const GameSettings& settings);
GameSettings readGameSettings(std::string_view text);

// The settings in force and their file. A file that cannot be read or understood is logged and
// replaced by the defaults; a write that fails is logged and the game goes on with the choice.
class GameSettingsProvider final : public BaseProvider {
public:
    static constexpr std::string_view fileName = "settings.json";

    GameSettingsProvider(std::filesystem::path file, Logger& logger);

    void load();
    const GameSettings& settings() const { return settings_; }
    // Takes the new settings at once and writes them when they differ.
    void update(const GameSettings& settings);

private:
    void write();

    std::filesystem::path file_;
    Logger& logger_;
    GameSettings settings_;
};

}  // namespace vorrald
