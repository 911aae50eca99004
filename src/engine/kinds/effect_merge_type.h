#pragma once

#include <string>

namespace vorrald {

// How a second application of an effect kind combines with the one already on a piece.
enum class EffectMergeType { overwrite, stack, max, min };

int mergeStrengths(EffectMergeType type, int current, int incoming);
std::string toString(EffectMergeType type);

}  // namespace vorrald
