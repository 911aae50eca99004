#pragma once

#include "basics/coord.h"
#include "basics/piece_fwd.h"
#include "events/event.h"

namespace vorrald {

// The sides an effect laid on a tile takes hold of: `AffectedSides{.enemyPieces = true}`.
struct AffectedSides {
    bool playerPieces = false;
    bool enemyPieces = false;
};

// Applies an effect to whatever piece stands at the coordinate, if that piece's side is affected.
class AddEffectAtCoordEvent final : public EventOf<AddEffectAtCoordEvent> {
public:
    AddEffectAtCoordEvent(const EffectData& effectData, BoardPiecePtr source, Coord coord, int strength,
                          AffectedSides sides)
        : effectData(&effectData), source(std::move(source)), coord(coord), strength(strength),
          affectsPlayerPieces(sides.playerPieces), affectsEnemyPieces(sides.enemyPieces) {}
    const EffectData* const effectData;
    const BoardPiecePtr source;
    const Coord coord;
    const int strength;
    const bool affectsPlayerPieces;
    const bool affectsEnemyPieces;
};

// Applies an effect to a piece: new, or merged into the same kind already on it.
class AddEffectEvent final : public EventOf<AddEffectEvent> {
public:
    AddEffectEvent(const EffectData& effectData, PiecePtr source, PiecePtr target, int strength)
        : effectData(&effectData), source(std::move(source)), target(std::move(target)), strength(strength) {}
    const EffectData* const effectData;
    const PiecePtr source;
    const PiecePtr target;
    const int strength;
};

// The effect has just been applied; instant kinds act while this event is resolved.
class InstantEffectEvent final : public EventOf<InstantEffectEvent> {
public:
    InstantEffectEvent(PiecePtr source, PiecePtr target, AppliedEffectPtr effect)
        : source(std::move(source)), target(std::move(target)), effect(std::move(effect)) {}
    const PiecePtr source;
    const PiecePtr target;
    const AppliedEffectPtr effect;
};

// The effect's strength has changed (or it was just applied).
class UpdateEffectEvent final : public EventOf<UpdateEffectEvent> {
public:
    explicit UpdateEffectEvent(AppliedEffectPtr effect) : effect(std::move(effect)) {}
    const AppliedEffectPtr effect;
};

// Raises the strength by one; the amount is always 1.
class IncrementEffectStrengthEvent final : public EventOf<IncrementEffectStrengthEvent> {
public:
    explicit IncrementEffectStrengthEvent(AppliedEffectPtr effect) : effect(std::move(effect)) {}
    const AppliedEffectPtr effect;
    const int amount = 1;
};

// Lowers the strength by one; the amount is always 1.
class DecrementEffectStrengthEvent final : public EventOf<DecrementEffectStrengthEvent> {
public:
    explicit DecrementEffectStrengthEvent(AppliedEffectPtr effect) : effect(std::move(effect)) {}
    const AppliedEffectPtr effect;
    const int amount = 1;
};

// Takes the effect off its piece.
class RemoveEffectEvent final : public EventOf<RemoveEffectEvent> {
public:
    explicit RemoveEffectEvent(AppliedEffectPtr effect) : effect(std::move(effect)) {}
    const AppliedEffectPtr effect;
};

}  // namespace vorrald
