#pragma once

#include "kinds/kind.h"
#include "kinds/piece_data.h"

namespace vorrald {

// What the shop asks for any piece it sells. Of a family only rank 0 is sold; the higher ranks are
// reached by promotion and have no price.
inline constexpr int shopCost = 3;

// The player kinds outside the families; none of them is promoted. Values are set in
// player_special_pieces.cpp.

// Leads the army; the round is lost when it leaves the board.
class PlayerKingPieceData final : public PlayerPieceData {
public:
    PlayerKingPieceData();
};

// Widens the area where the player may place pieces.
class PlayerFlagPieceData final : public PlayerPieceData {
public:
    PlayerFlagPieceData();
};

// A spell acts once, on arrival: it applies its pattern to the player pieces on its target
// tiles, each tile addressed directly (nothing blocks), and leaves the board, so it never takes a
// turn.
class PlayerSpellPieceData : public PlayerPieceData {
public:
    EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                           const PiecePtr& piece) const override;

protected:
    using PlayerPieceData::PlayerPieceData;
};

// Spell: recalls the adjacent pieces, then leaves the board.
class PlayerLassoPieceData final : public PlayerSpellPieceData {
public:
    PlayerLassoPieceData();
};

// Spell: changes the speed of the adjacent pieces, then leaves the board.
class PlayerTornadoPieceData final : public PlayerSpellPieceData {
public:
    PlayerTornadoPieceData();
};

// On arrival becomes a line of three Obstacles through its own tile: the two ends first (an end
// whose tile is taken gets none), then the piece leaves and the middle one takes its tile.
class PlayerObstacleLinePieceData : public PlayerPieceData {
public:
    // One step along the line.
    const Coord lineStep;

    EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                           const PiecePtr& piece) const override;

protected:
    PlayerObstacleLinePieceData(PieceTraits traits, int rank, const PlayerPieceData* promotion, int cost,
                                Coord lineStep)
        : PlayerPieceData(std::move(traits), rank, promotion, cost), lineStep(lineStep) {}
};

// Becomes a horizontal line of Obstacles when placed.
class PlayerMoatPieceData final : public PlayerObstacleLinePieceData {
public:
    PlayerMoatPieceData();
};

// Becomes a vertical line of Obstacles when placed.
class PlayerWallPieceData final : public PlayerObstacleLinePieceData {
public:
    PlayerWallPieceData();
};

// Only placed by a Moat or a Wall.
class PlayerObstaclePieceData final : public PlayerPieceData {
public:
    PlayerObstaclePieceData();
};

// Left behind by a Shell-family kill; cursed on arrival, poisons its neighbours on death.
class PlayerTentaclePieceData final : public PlayerPieceData {
public:
    PlayerTentaclePieceData();

    // The Curse it gives itself on arrival: it dies at the fourth turn start after it.
    static constexpr int arrivalCurse = 1;
    // The Poison each enemy next to it gets when it dies.
    static constexpr int deathPoison = 2;

    EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                           const PiecePtr& piece) const override;
    EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event, const PiecePtr& piece) const override;
};

}  // namespace vorrald
