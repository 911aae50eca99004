#pragma once

#include <string>

#include "profile/save_json.h"
#include "profile/statistics.h"

namespace vorrald {

// A statistics object of the profile: the ten counters in their fixed order, then the two usage
// maps in the order their names were first counted.
SaveJson statisticsToJson(const Statistics& statistics);

// Every key is required: the counters as integers, the maps as objects of integers, kept in the
// file's order. `path` names the object in error messages.
Statistics statisticsFromJson(const SaveJson& json, const std::string& path);

}  // namespace vorrald
