#pragma once

#include "kinds/kind.h"
#include "kinds/piece_data.h"

namespace vorrald {

// The ten families of player kinds, three ranks each; rank 0 is sold in the shop and promotes to
// rank 1, which promotes to rank 2. Values are set in player_family_pieces.cpp.

// Scout, Archer, Cannon: rays along the axes that skip the adjacent tile; hits splash.
class PlayerScoutFamilyPieceData : public PlayerPieceData {
public:
    // Damage to each enemy next to a board piece this kind hits.
    const int splash;

    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const PiecePtr& piece) const override;

protected:
    // Everything that tells one rank from another, in one place (defined in the .cpp).
    struct Rank;
    PlayerScoutFamilyPieceData(const Rank& rank, int rankIndex, const PlayerPieceData* promotion, int cost);
};
class PlayerScout1PieceData final : public PlayerScoutFamilyPieceData {
public:
    PlayerScout1PieceData();
};
class PlayerScout2PieceData final : public PlayerScoutFamilyPieceData {
public:
    PlayerScout2PieceData();
};
class PlayerScout3PieceData final : public PlayerScoutFamilyPieceData {
public:
    PlayerScout3PieceData();
};

// Duchess, Princess, Queen: damage in all eight directions.
class PlayerDuchess1PieceData final : public PlayerPieceData {
public:
    PlayerDuchess1PieceData();
};
class PlayerDuchess2PieceData final : public PlayerPieceData {
public:
    PlayerDuchess2PieceData();
};
class PlayerDuchess3PieceData final : public PlayerPieceData {
public:
    PlayerDuchess3PieceData();
};

// Snake, Wyvern, Hydra: close damage; heal themselves each turn.
class PlayerSnakeFamilyPieceData : public PlayerPieceData {
public:
    // Heal the piece applies to itself at every turn start.
    const int heal;

    EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event, const PiecePtr& piece) const override;

protected:
    struct Rank;
    PlayerSnakeFamilyPieceData(const Rank& rank, int rankIndex, const PlayerPieceData* promotion, int cost);
};
class PlayerSnake1PieceData final : public PlayerSnakeFamilyPieceData {
public:
    PlayerSnake1PieceData();
};
class PlayerSnake2PieceData final : public PlayerSnakeFamilyPieceData {
public:
    PlayerSnake2PieceData();
};
class PlayerSnake3PieceData final : public PlayerSnakeFamilyPieceData {
public:
    PlayerSnake3PieceData();
};

// Rook, Castle, Stronghold: protect the pieces in line with them; regrow when hit.
class PlayerRookFamilyPieceData : public PlayerPieceData {
public:
    // Regrowth the piece gains whenever damage is aimed at it.
    const int regrowth;

    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const PiecePtr& piece) const override;

protected:
    struct Rank;
    PlayerRookFamilyPieceData(const Rank& rank, int rankIndex, const PlayerPieceData* promotion, int cost);
};
class PlayerRook1PieceData final : public PlayerRookFamilyPieceData {
public:
    PlayerRook1PieceData();
};
class PlayerRook2PieceData final : public PlayerRookFamilyPieceData {
public:
    PlayerRook2PieceData();
};
class PlayerRook3PieceData final : public PlayerRookFamilyPieceData {
public:
    PlayerRook3PieceData();
};

// Squire, Knight, Commander: damage at a distance, shields close by.
class PlayerSquire1PieceData final : public PlayerPieceData {
public:
    PlayerSquire1PieceData();
};
class PlayerSquire2PieceData final : public PlayerPieceData {
public:
    PlayerSquire2PieceData();
};
class PlayerSquire3PieceData final : public PlayerPieceData {
public:
    PlayerSquire3PieceData();
};

// Bishop, Cardinal, Patriarch: weaken enemies and strengthen allies on the diagonals.
class PlayerBishop1PieceData final : public PlayerPieceData {
public:
    PlayerBishop1PieceData();
};
class PlayerBishop2PieceData final : public PlayerPieceData {
public:
    PlayerBishop2PieceData();
};
class PlayerBishop3PieceData final : public PlayerPieceData {
public:
    PlayerBishop3PieceData();
};

// Minstrel, Bard, Muse: empower and protect their neighbours.
class PlayerMinstrel1PieceData final : public PlayerPieceData {
public:
    PlayerMinstrel1PieceData();
};
class PlayerMinstrel2PieceData final : public PlayerPieceData {
public:
    PlayerMinstrel2PieceData();
};
class PlayerMinstrel3PieceData final : public PlayerPieceData {
public:
    PlayerMinstrel3PieceData();
};

// Herbalist, Apothecary, Witch: leech their neighbours, poison further out.
class PlayerHerbalist1PieceData final : public PlayerPieceData {
public:
    PlayerHerbalist1PieceData();
};
class PlayerHerbalist2PieceData final : public PlayerPieceData {
public:
    PlayerHerbalist2PieceData();
};
class PlayerHerbalist3PieceData final : public PlayerPieceData {
public:
    PlayerHerbalist3PieceData();
};

// Shell, Snail, Octopus: ranged damage; a kill leaves a Tentacle.
class PlayerShellFamilyPieceData : public PlayerPieceData {
public:
    EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event, const PiecePtr& piece) const override;

protected:
    using PlayerPieceData::PlayerPieceData;
};
class PlayerShell1PieceData final : public PlayerShellFamilyPieceData {
public:
    PlayerShell1PieceData();
};
class PlayerShell2PieceData final : public PlayerShellFamilyPieceData {
public:
    PlayerShell2PieceData();
};
class PlayerShell3PieceData final : public PlayerShellFamilyPieceData {
public:
    PlayerShell3PieceData();
};

// Grain, Fish, Cow: static economy pieces without moves.
class PlayerGrainFamilyPieceData : public PlayerPieceData {
public:
    // Income and Vault the piece gives itself when it arrives on the board.
    const int income;
    const int vault;

    EventPtr resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                           const PiecePtr& piece) const override;

protected:
    struct Rank;
    PlayerGrainFamilyPieceData(const Rank& rank, int rankIndex, const PlayerPieceData* promotion, int cost);
};
class PlayerGrain1PieceData final : public PlayerGrainFamilyPieceData {
public:
    PlayerGrain1PieceData();
};
class PlayerGrain2PieceData final : public PlayerGrainFamilyPieceData {
public:
    PlayerGrain2PieceData();
};
class PlayerGrain3PieceData final : public PlayerGrainFamilyPieceData {
public:
    PlayerGrain3PieceData();
};

}  // namespace vorrald
