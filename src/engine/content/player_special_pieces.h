#pragma once

#include "kinds/kind.h"
#include "kinds/piece_data.h"

namespace vorrald {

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

// Spell: recalls the adjacent pieces, then leaves the board.
class PlayerLassoPieceData final : public PlayerPieceData {
public:
    PlayerLassoPieceData();
};

// Spell: changes the speed of the adjacent pieces, then leaves the board.
class PlayerTornadoPieceData final : public PlayerPieceData {
public:
    PlayerTornadoPieceData();
};

// Becomes a horizontal line of Obstacles when placed.
class PlayerMoatPieceData final : public PlayerPieceData {
public:
    PlayerMoatPieceData();
};

// Becomes a vertical line of Obstacles when placed.
class PlayerWallPieceData final : public PlayerPieceData {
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
};

}  // namespace vorrald
