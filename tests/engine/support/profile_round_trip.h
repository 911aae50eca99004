#pragma once

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/player_save.h"
#include "profile/save_json.h"

namespace vorrald::testing {

// What the profile reader and writer promise each other, for any text: the reader accepts it or
// refuses it with a SaveFormatError; what it accepts is written without an error, reads back
// equal, and is written again to the same bytes. So a profile that loads once loads after every
// save. None when the text keeps the promise; otherwise what broke it.
inline std::optional<std::string> roundTripFailure(std::string_view text, bool* accepted = nullptr) {
    std::string stage = "reading";
    try {
        const PlayerSave save = readPlayerSave(text);
        if (accepted) *accepted = true;
        stage = "writing what was read";
        const std::string written = writePlayerSave(save);
        stage = "reading what was written";
        const PlayerSave again = readPlayerSave(written);
        if (!(again == save)) return "what was written reads back different: " + written.substr(0, 400);
        stage = "writing again";
        if (writePlayerSave(again) != written) return "writing again gives other bytes: " + written.substr(0, 400);
        return std::nullopt;
    } catch (const SaveFormatError& e) {
        if (stage == "reading") {
            if (accepted) *accepted = false;
            return std::nullopt;
        }
        return stage + " threw SaveFormatError: " + e.what();
    } catch (const std::exception& e) {
        return stage + " threw " + e.what();
    }
}

// Profiles as the game writes them, to start damaging from: a new one, and one with something in
// every part (a name that needs escapes, microseconds, windowed options, progress, usage maps).
inline std::vector<PlayerSave> sampleProfiles() {
    using namespace std::chrono;
    using namespace std::chrono_literals;
    const LocalDateTime created = local_days{2023y / December / 31} + 23h + 59min + 59s + 999001us;
    PlayerSave rich = PlayerSave::create("Ærø \"the\" King", created);
    rich.options.windowMode = WindowMode::windowed;
    rich.options.aspectRatio = 4.0 / 3.0;
    rich.options.uiScaling = 0.8;
    rich.options.musicVolume = 0.123456789;
    for (std::size_t i = 0; i < rich.achievements.achievements.size(); i += 2)
        rich.achievements.achievements[i].progress = 1;
    for (Statistics* s : {&rich.bestRoundStatistics, &rich.cumulativeStatistics}) {
        for (const auto& counter : statisticsCounters) s->*counter.field = 40 + (counter.name.size() % 7);
        s->pieceUsage.set("Rook", 12);
        s->pieceUsage.set("Bishop", 3);
        s->effectUsage.set("Poison", 8);
    }
    return {PlayerSave::create("Quarvel", local_days{2024y / March / 5} + 9h), rich};
}

}  // namespace vorrald::testing
