/*
 * Turns a statistics record into its JSON object and back, both directions walking
 * `statisticsCounters`, so a counter added to that table is written and also becomes required on
 * reading.
 */
#include "profile/statistics_json.h"

namespace vorrald {

namespace {

// Four usage maps as wide as the reader allows, with the rest of a profile, stay far within the
// number of values it allows.
static_assert(4 * maxSaveObjectMembers + 1000 <= maxSaveJsonValues);

SaveJson usageToJson(const UsageCounts& usage) {
    // The parser refuses an object with more than `maxSaveObjectMembers` keys, so a map of 257
    // names fails here instead of producing text that could not be loaded.
    if (usage.size() > maxSaveObjectMembers) throw SaveFormatError("a usage map has more names than a profile holds");
    SaveJson json = SaveJson::object();
    for (const auto& [name, count] : usage) json[name] = count;
    return json;
}

UsageCounts usageFromJson(const SaveObject& object) {
    UsageCounts usage;
    for (const auto& [name, count] : object.json().items()) usage.set(name, asInteger(count, object.pathOf(name)));
    return usage;
}

}  // namespace

SaveJson statisticsToJson(const Statistics& statistics) {
    SaveJson json = SaveJson::object();
    for (const StatisticsCounter& counter : statisticsCounters)
        json[std::string(counter.name)] = statistics.*counter.field;
    json["pieceUsage"] = usageToJson(statistics.pieceUsage);
    json["effectUsage"] = usageToJson(statistics.effectUsage);
    return json;
}

// Extra keys beside the expected ones are ignored, while a missing or mistyped one throws
// SaveFormatError and no partial record is returned.
Statistics statisticsFromJson(const SaveJson& json, const std::string& path) {
    const SaveObject object(json, path);
    Statistics statistics;
    for (const StatisticsCounter& counter : statisticsCounters)
        statistics.*counter.field = object.integer(counter.name);
    statistics.pieceUsage = usageFromJson(object.object("pieceUsage"));
    statistics.effectUsage = usageFromJson(object.object("effectUsage"));
    return statistics;
}

}  // namespace vorrald
