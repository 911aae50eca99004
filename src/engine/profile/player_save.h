#pragma once

#include <string>
#include <string_view>

#include "profile/achievement.h"
#include "profile/local_date_time.h"
#include "profile/options.h"
#include "profile/statistics.h"

namespace vorrald {

// The player's one profile, as it is stored in the save file.
struct PlayerSave {
    std::string playerName;
    // When the profile was made; stored, never shown.
    LocalDateTime createdDate{};
    // As they were applied at the last save.
    Options options;
    Achievements achievements;
    Statistics bestRoundStatistics;
    Statistics cumulativeStatistics;

    // A new profile: default options, no achievement progress, all-zero statistics.
    static PlayerSave create(std::string playerName, LocalDateTime createdDate = currentLocalDateTime());

    friend bool operator==(const PlayerSave&, const PlayerSave&) = default;
};

// The file's text: one compact UTF-8 JSON object with "playerName", "createdDate", "options",
// "achievements", "bestRoundStatistics" and "cumulativeStatistics", in this order. A profile that
// `readPlayerSave` would refuse once written (a name that breaks the name rules, a usage map wider
// or a text larger than the reader's bounds) is refused with a SaveFormatError, a number or a date that has
// no text with std::invalid_argument.
std::string writePlayerSave(const PlayerSave& save);

// Reads the file's text. Every key above is required with its type and other keys are ignored;
// anything else (text that is not JSON, a missing key, a wrong type, an unknown achievement, a date
// that is not ISO 8601, a name that breaks the name rules, a profile that the writer would refuse) is
// a SaveFormatError. The name comes back trimmed and the achievements in the catalogue's order.
PlayerSave readPlayerSave(std::string_view text);

}  // namespace vorrald
