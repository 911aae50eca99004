/*
 * Replaces a shop's whole offer in one call.
 */
#include "model/shop.h"

#include <stdexcept>
#include <string>

namespace vorrald {

void Shop::fill(const std::vector<ShopPiecePtr>& pieces) {
    if (static_cast<int>(pieces.size()) > openSlots)
        throw std::invalid_argument("Shop.fill expects at most " + std::to_string(openSlots) + " pieces, got " +
                                    std::to_string(pieces.size()));
    // With 3 open slots and 2 pieces, slots 0 and 1 are set and slot 2 becomes null.
    for (std::size_t i = 0; i < static_cast<std::size_t>(openSlots); ++i)
        slots[i] = i < pieces.size() ? pieces[i] : nullptr;
}

}  // namespace vorrald
