/*
 * Merges two strengths of an effect by its merge type, and names enum values as text. Each switch
 * returns for every enumerator, so the line after it is reached only by a value outside the enum.
 */
#include <algorithm>

#include "kinds/effect_merge_type.h"
#include "kinds/move.h"
#include "util/saturating.h"

namespace vorrald {

// With current 2 and incoming 3, stack gives 5, overwrite and max give 3, and min gives 2.
int mergeStrengths(EffectMergeType type, int current, int incoming) {
    switch (type) {
        case EffectMergeType::overwrite: return incoming;
        case EffectMergeType::stack: return saturatingAdd(current, incoming);
        case EffectMergeType::max: return std::max(current, incoming);
        case EffectMergeType::min: return std::min(current, incoming);
    }
    return current;
}

std::string toString(EffectMergeType type) {
    switch (type) {
        case EffectMergeType::overwrite: return "EffectMergeType.overwrite";
        case EffectMergeType::stack: return "EffectMergeType.stack";
        case EffectMergeType::max: return "EffectMergeType.max";
        case EffectMergeType::min: return "EffectMergeType.min";
    }
    return "EffectMergeType.?";
}

std::string toString(MoveTargetType type) {
    switch (type) {
        case MoveTargetType::blank: return "MoveTargetType.blank";
        case MoveTargetType::invalid: return "MoveTargetType.invalid";
        case MoveTargetType::valid: return "MoveTargetType.valid";
    }
    return "MoveTargetType.?";
}

}  // namespace vorrald
