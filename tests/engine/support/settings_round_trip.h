#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "profile/game_settings.h"
#include "support/round_log_round_trip.h"
#include "support/temp_directory.h"

namespace vorrald::testing {

// What the settings file's reader, writer and provider promise, for any text in the file: the
// reader refuses it with a SettingsFormatError that says why, or reads it; what it reads is written
// (its unknown keys with it), reads back equal with nothing refused, and is written again to the
// same bytes. The provider, loading the file in `scratch` (emptied first), takes what the reader
// read, or the defaults for a text it refuses; it rewrites the file, logging why, only when the
// reader refused the text or a value in it, and then as the writer writes it; and a second load
// takes the same settings and leaves the file as it is. None when the text keeps the promise;
// otherwise what broke it. `read` says whether the reader read it.
inline std::optional<std::string> settingsFailure(std::string_view text, const std::filesystem::path& scratch,
                                                  bool* read = nullptr) {
    std::string stage = "reading";
    std::optional<ReadGameSettings> first;
    std::string written;
    try {
        first = readGameSettings(text);
        stage = "writing what was read";
        written = writeGameSettings(first->settings, first->otherKeys);
        stage = "reading what was written";
        const ReadGameSettings again = readGameSettings(written);
        if (!(again.settings == first->settings) || again.otherKeys != first->otherKeys || !again.refused.empty())
            return "what was written reads back different: " + written.substr(0, 400);
        stage = "writing again";
        if (writeGameSettings(again.settings, again.otherKeys) != written)
            return "writing again gives other bytes: " + written.substr(0, 400);
    } catch (const SettingsFormatError& e) {
        if (stage != "reading") return stage + " threw SettingsFormatError: " + e.what();
        if (std::string_view(e.what()).empty()) return "a refusal without a reason";
        written = writeGameSettings({});
    } catch (const std::exception& e) {
        return stage + " threw " + e.what();
    }
    if (read) *read = first.has_value();
    const GameSettings expected = first ? first->settings : GameSettings{};
    const bool rewritten = !first || !first->refused.empty();

    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::filesystem::path file = scratch / GameSettingsProvider::fileName;
    writeFile(file, text);
    TroubleLogger logger;
    GameSettingsProvider provider(file, logger);
    provider.load();
    if (!(provider.settings() == expected)) return "the provider took other settings than the reader read";
    if (readFile(file) != (rewritten ? written : std::string(text)))
        return rewritten ? "the file was not rewritten as the writer writes it" : "a file read whole was rewritten";
    if (logger.troubles.size() != (rewritten ? 1u : 0u))
        return "logged " + std::to_string(logger.troubles.size()) + " times" +
               (logger.troubles.empty() ? "" : ": " + logger.troubles.front());
    GameSettingsProvider restarted(file, logger);
    restarted.load();
    if (!(restarted.settings() == expected) || readFile(file) != (rewritten ? written : std::string(text)) ||
        logger.troubles.size() != (rewritten ? 1u : 0u))
        return "a second load takes other settings or rewrites the file";
    return std::nullopt;
}

}  // namespace vorrald::testing
