#pragma once

#include <string>

#include "profile/achievement.h"
#include "profile/save_json.h"

namespace vorrald {

// {"achievements":[{"data":name,"progress":n},...]} in the collection's order.
SaveJson achievementsToJson(const Achievements& achievements);

// Reads the entries in the file's order and merges them into a fresh collection, so the result
// always lists the catalogue's achievements in the catalogue's order: entries the file lacks start
// at 0, and of two entries with one name the first counts. A name the catalogue does not know is
// refused; progress is kept within 0 and the target. `path` names the object in error messages.
Achievements achievementsFromJson(const SaveJson& json, const std::string& path);

}  // namespace vorrald
