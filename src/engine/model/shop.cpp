#include "model/shop.h"

#include <stdexcept>
#include <string>

namespace vorrald {

void Shop::fill(const std::vector<ShopPiecePtr>& pieces) {
    if (static_cast<int>(pieces.size()) != openSlots)
        throw std::invalid_argument("Shop.fill expects " + std::to_string(openSlots) + " pieces, got " +
                                    std::to_string(pieces.size()));
    for (int i = 0; i < openSlots; ++i) slots[static_cast<std::size_t>(i)] = pieces[static_cast<std::size_t>(i)];
}

}  // namespace vorrald
