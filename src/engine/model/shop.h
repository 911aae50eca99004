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

    // Stores entry i in slot i and empties the open slots beyond the pieces; fails, changing
    // nothing, when there are more pieces than open slots. An offer is drawn as its roll resolves,
    // so an upgrade applied before it lands (taken while the roll dispatched) finds it a slot short:
    // the new slot stays empty, as it would after a roll and then the upgrade.
    void fill(const std::vector<ShopPiecePtr>& pieces);
    // Adds a level and a slot; the round's predicates keep it within the highest level.
    void upgrade() {
        ++level;
        ++openSlots;
    }
};

}  // namespace vorrald
