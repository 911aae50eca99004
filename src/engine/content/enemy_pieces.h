#pragma once

#include "kinds/kind.h"
#include "kinds/piece_data.h"

namespace vorrald {

// The enemy kinds. Values are set in enemy_pieces.cpp.

// Steps along the axes, strikes diagonally.
class EnemyFrogPieceData final : public EnemyPieceData {
public:
    EnemyFrogPieceData();
};

// Walks and strikes two tiles along the axes.
class EnemyLancePieceData final : public EnemyPieceData {
public:
    EnemyLancePieceData();
};

// Steps diagonally, strikes two tiles away along the axes.
class EnemySlingPieceData final : public EnemyPieceData {
public:
    EnemySlingPieceData();
};

// Walks far sideways but only one step up or down; strikes two rows up and down.
class EnemyCrabPieceData final : public EnemyPieceData {
public:
    EnemyCrabPieceData();
};

// The False King: arrives with the boss wave, never bought with wave points. Its graphic adds a
// small curse mark over the crown.
class EnemyBossPieceData final : public EnemyPieceData {
public:
    EnemyBossPieceData();
    PieceGraphic buildGraphic() const override;

    // The Regrowth he gives himself on arrival.
    static constexpr int arrivalRegrowth = 5;

    EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                           const PiecePtr& piece) const override;
    // Halves every hit on him, rounding down but never below 1. Kinds resolve before effects, so
    // a Vulnerable on him adds after the halving.
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const PiecePtr& piece) const override;
};

}  // namespace vorrald
