#pragma once

#include "basics/coord.h"
#include "basics/piece_fwd.h"
#include "events/event.h"

namespace vorrald {

// Damages whatever enemy piece stands at the coordinate.
class DamagePieceAtCoordEvent final : public EventOf<DamagePieceAtCoordEvent> {
public:
    DamagePieceAtCoordEvent(Coord coord, int amount) : coord(coord), amount(amount) {}
    const Coord coord;
    const int amount;
};

// How a hit may be treated, named at the place it is made:
// `DamageOptions{.allowsRedirect = false}`.
struct DamageOptions {
    bool allowsRedirect = true;
    bool isHitBack = false;
};

// Damages a piece. `allowsRedirect` false marks damage that protective effects must not take
// over again. `source` may be empty (poison, splash).
class DamagePieceEvent final : public EventOf<DamagePieceEvent> {
public:
    DamagePieceEvent(PiecePtr source, PiecePtr target, int amount, DamageOptions options = {})
        : source(std::move(source)), target(std::move(target)), amount(amount), allowsRedirect(options.allowsRedirect),
          isHitBack(options.isHitBack) {}
    // The same hit with another amount; the marks of redirected damage and of hit-backs stay, so
    // neither can be taken over again or answered.
    EventPtr withAmount(int newAmount) const {
        return makeEvent<DamagePieceEvent>(source, target, newAmount,
                                           DamageOptions{.allowsRedirect = allowsRedirect, .isHitBack = isHitBack});
    }
    const PiecePtr source;
    const PiecePtr target;
    const int amount;
    const bool allowsRedirect;
    // A Thorned piece striking back. A hit-back provokes no hit-back of its own: two Thorned
    // pieces would otherwise answer each other without end while the tree is resolved. Damage
    // rebuilt from a hit-back (made larger, smaller or redirected) stays one.
    const bool isHitBack;
};

class HealPieceEvent final : public EventOf<HealPieceEvent> {
public:
    HealPieceEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
    const PiecePtr piece;
    const int amount;
};

class ShieldPieceEvent final : public EventOf<ShieldPieceEvent> {
public:
    ShieldPieceEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
    const PiecePtr piece;
    const int amount;
};

// A piece dies; `source` is the killer, if any.
class KillPieceEvent final : public EventOf<KillPieceEvent> {
public:
    KillPieceEvent(PiecePtr source, PiecePtr target) : source(std::move(source)), target(std::move(target)) {}
    std::string toString() const override;
    const PiecePtr source;
    const PiecePtr target;
};

// Moves the piece `amount` places earlier in the queue (later when negative).
class ChangePieceSpeedEvent final : public EventOf<ChangePieceSpeedEvent> {
public:
    ChangePieceSpeedEvent(PiecePtr piece, int amount) : piece(std::move(piece)), amount(amount) {}
    const PiecePtr piece;
    const int amount;
};

}  // namespace vorrald
