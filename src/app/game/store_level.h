#pragma once

namespace vorrald {

// What the shop and the inventory show of their level: how many slots it opens, what the next one
// costs and whether the player may buy it now.
struct StoreLevel {
    int level = 0;
    int openSlots = 0;
    int upgradePrice = 0;
    bool maxed = false;
    bool canUpgrade = false;
    bool operator==(const StoreLevel&) const = default;
};

}  // namespace vorrald
