#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

// How fast a turn plays out: 1x is the game's own rhythm, 2x and 4x divide every pause of a
// round by that much. Speed changes only the waits, never what happens or in which order.
namespace battle_speed {
inline constexpr std::array<int, 3> choices{1, 2, 4};
// The choice after `speed`, back to 1x after the last; an unknown speed gives 1x.
int next(int speed);
// `speed` if it is one of the choices, else 1x.
int valid(int speed);
}  // namespace battle_speed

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

// A settings file as read. Each key this game knows takes the file's value when it is usable and
// its default otherwise (missing, of the wrong type or out of range; `refused` says why for each
// such value that was there). The keys it does not know are kept as they stand, so that a newer
// game's choices survive an older game's write.
struct ReadGameSettings {
    GameSettings settings;
    std::vector<std::string> refused;
    // A JSON object of the unknown keys, in the file's order.
    std::string otherKeys = "{}";
};

// How deeply a settings file's arrays and objects may nest: far beyond any game's settings.
inline constexpr std::size_t maxSettingsDepth = 32;

// One JSON object: the known keys, then `otherKeys`' (a JSON object's text, as read).
std::string writeGameSettings(const GameSettings& settings, std::string_view otherKeys = "{}");
// Throws SettingsFormatError when the text is not a JSON object, or nests deeper than
// `maxSettingsDepth`.
ReadGameSettings readGameSettings(std::string_view text);

// The settings in force and their file. A file that cannot be read or is not a JSON object is
// logged and replaced by the defaults; a value it cannot use is logged, takes its default and is
// rewritten, the rest of the file kept. A write that fails is logged and the game goes on with
// the choice.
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
    std::string otherKeys_ = "{}";
};

}  // namespace vorrald
