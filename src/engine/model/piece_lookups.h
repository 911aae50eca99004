#pragma once

#include <memory>
#include <vector>

#include "model/piece.h"

namespace vorrald {

// The first piece of the list whose kind is `kind`'s class, or null.
template <class P>
std::shared_ptr<P> firstDataType(const std::vector<std::shared_ptr<P>>& pieces, const PieceData& kind) {
    for (const auto& piece : pieces)
        if (piece->data->sameKind(kind)) return piece;
    return nullptr;
}

bool isKing(const Piece& piece);
bool isBoss(const Piece& piece);

// The first player King of the list, or null.
template <class P>
std::shared_ptr<P> firstKing(const std::vector<std::shared_ptr<P>>& pieces) {
    for (const auto& piece : pieces)
        if (isKing(*piece)) return piece;
    return nullptr;
}

// The first False King of the list, or null.
template <class P>
std::shared_ptr<P> firstBoss(const std::vector<std::shared_ptr<P>>& pieces) {
    for (const auto& piece : pieces)
        if (isBoss(*piece)) return piece;
    return nullptr;
}

}  // namespace vorrald
