#include "profile/statistics_json.h"

namespace vorrald {

namespace {

SaveJson usageToJson(const UsageCounts& usage) {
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
    for (const StatisticsCounter& counter : statisticsCounters) json[std::string(counter.name)] = statistics.*counter.field;
    json["pieceUsage"] = usageToJson(statistics.pieceUsage);
    json["effectUsage"] = usageToJson(statistics.effectUsage);
    return json;
}

Statistics statisticsFromJson(const SaveJson& json, const std::string& path) {
    const SaveObject object(json, path);
    Statistics statistics;
    for (const StatisticsCounter& counter : statisticsCounters) statistics.*counter.field = object.integer(counter.name);
    statistics.pieceUsage = usageFromJson(object.object("pieceUsage"));
    statistics.effectUsage = usageFromJson(object.object("effectUsage"));
    return statistics;
}

}  // namespace vorrald
