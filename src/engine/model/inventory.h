#pragma once

#include <array>

#include "model/piece.h"

namespace vorrald {

// The player's storage: six slots, of which `openSlots` are in use.
class Inventory {
public:
    static constexpr int slotCount = 6;
    static constexpr int maxLevel = 4;
    static constexpr std::array<int, maxLevel> upgradeCosts{3, 6, 9, 15};

    std::array<InventoryPiecePtr, slotCount> slots{};
    int level = 0;
    int openSlots = 2;

    void upgrade() {
        ++level;
        ++openSlots;
    }
};

}  // namespace vorrald
