/*
 * Builds a new profile and converts a whole one to and from the save file's text. Each part has
 * its own converter; the name rule and the size bound are enforced here. The reader finishes by
 * running the writer on its result, so a profile that loads is one that can be saved unchanged.
 */
#include "profile/player_save.h"

#include <stdexcept>
#include <utility>

#include "profile/achievements_json.h"
#include "profile/player_name.h"
#include "profile/statistics_json.h"

namespace vorrald {

namespace {

std::string nameRule() {
    return "playerName: expected 1 to " + std::to_string(maxPlayerNameLength) +
           " characters besides white space at the ends";
}

}  // namespace

PlayerSave PlayerSave::create(std::string playerName, LocalDateTime createdDate) {
    PlayerSave save;
    save.playerName = std::move(playerName);
    save.createdDate = createdDate;
    save.achievements = Achievements::fresh();
    return save;
}

std::string writePlayerSave(const PlayerSave& save) {
    // An invalid name yields none, which equals no string, and a name with outer white space
    // differs from its trimmed form, so this one comparison refuses both.
    if (validPlayerName(save.playerName) != save.playerName) throw SaveFormatError(nameRule());
    const SaveJson json{
        {"playerName", save.playerName},
        {"createdDate", formatLocalDateTime(save.createdDate)},
        {"options", optionsToJson(save.options)},
        {"achievements", achievementsToJson(save.achievements)},
        {"bestRoundStatistics", statisticsToJson(save.bestRoundStatistics)},
        {"cumulativeStatistics", statisticsToJson(save.cumulativeStatistics)},
    };
    std::string text = writeSaveJson(json);
    if (text.size() > maxSaveTextBytes) throw SaveFormatError("profile text would be larger than any profile");
    return text;
}

PlayerSave readPlayerSave(std::string_view text) {
    const SaveJson json = parseSaveJson(text);
    const SaveObject object(json, "");
    PlayerSave save;
    const auto name = validPlayerName(object.string("playerName"));
    if (!name) throw SaveFormatError(nameRule());
    save.playerName = *name;
    // The date parser reports bad text as std::invalid_argument; callers handle SaveFormatError as
    // a damaged profile, so it is translated here with the key in front.
    try {
        save.createdDate = parseIsoDateTime(object.string("createdDate"));
    } catch (const std::invalid_argument& e) {
        throw SaveFormatError(std::string("createdDate: ") + e.what());
    }
    save.options = optionsFromJson(object.member("options"), "options");
    save.achievements = achievementsFromJson(object.member("achievements"), "achievements");
    save.bestRoundStatistics = statisticsFromJson(object.member("bestRoundStatistics"), "bestRoundStatistics");
    save.cumulativeStatistics = statisticsFromJson(object.member("cumulativeStatistics"), "cumulativeStatistics");
    // What the writer adds (a null aspect ratio, every achievement) can make a file that only
    // just fitted too large: such a profile could never be saved again.
    writePlayerSave(save);
    return save;
}

}  // namespace vorrald
