#pragma once

#include <array>
#include <vector>

#include "model/piece.h"

namespace vorrald {

// The offer of the round: five slots, of which `openSlots` are in use.
class Shop {
public:
    static constexpr int slotCount = 5;
    static constexpr int maxLevel = 3;
    // Pawns an upgrade costs, by current level.
    static constexpr std::array<int, maxLevel> upgradeCosts{3, 9, 18};
    static constexpr int rerollCost = 3;

    std::array<ShopPiecePtr, slotCount> slots{};
    int level = 0;
    int openSlots = 2;

    // Stores entry i in slot i for every open slot; fails, changing nothing, unless there is
    // exactly one piece per open slot.
    void fill(const std::vector<ShopPiecePtr>& pieces);
    // Adds a level and a slot; the round's predicates keep it within the highest level.
    void upgrade() {
        ++level;
        ++openSlots;
    }
};

}  // namespace vorrald
