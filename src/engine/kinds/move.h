#pragma once

#include <string>
#include <vector>

#include "basics/coord.h"

namespace vorrald {

class EffectData;

// One entry of a piece kind's move pattern. Entries live as long as their kind and are compared
// by address, so two entries with equal values stay two entries.
struct MoveEffect {
    const EffectData* effect = nullptr;
    Coord offset;
    int strength = 0;
};

// Nearest tile first; a chain of one entry is a single target that nothing blocks.
using MoveChain = std::vector<MoveEffect>;
using MovePattern = std::vector<MoveChain>;

enum class MoveTargetType { blank, invalid, valid };
std::string toString(MoveTargetType type);

// A pattern entry evaluated for a piece on a board. Lists of moves keep every move, even two with
// the same entry and coordinate.
struct Move {
    const MoveEffect* moveEffect = nullptr;
    Coord coord;
    MoveTargetType targetType = MoveTargetType::blank;
};

}  // namespace vorrald
