#pragma once

#include "basics/piece_fwd.h"
#include "events/event.h"

namespace vorrald {

// Grants experience; the core rules split it into single points and rank-ups.
class AddXpEvent final : public EventOf<AddXpEvent> {
public:
    AddXpEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
    const PiecePtr piece;
    const int amount;
};

class IncrementXpEvent final : public EventOf<IncrementXpEvent> {
public:
    explicit IncrementXpEvent(PiecePtr piece) : piece(std::move(piece)) {}
    const PiecePtr piece;
};

// The piece advances to the next rank.
class RankUpEvent final : public EventOf<RankUpEvent> {
public:
    explicit RankUpEvent(PiecePtr piece) : piece(std::move(piece)) {}
    const PiecePtr piece;
};

}  // namespace vorrald
