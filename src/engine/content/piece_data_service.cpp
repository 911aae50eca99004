/*
 * Holds the roster of piece kinds, grouped into enemies, bosses, player families of three ranks
 * and special pieces. The lists hold plain pointers to the objects that kind returns, so the
 * service neither copies nor owns them. playerPieces joins the two player groups into one flat
 * list on request.
 */
#include "content/piece_data_service.h"

#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"

namespace vorrald {

namespace {

// The order of the template arguments becomes the rank order, index 0 first. Each class must
// derive from PlayerPieceData, or its pointer does not convert.
template <class Rank0, class Rank1, class Rank2>
std::array<const PlayerPieceData*, 3> family() {
    return {&kind<Rank0>(), &kind<Rank1>(), &kind<Rank2>()};
}

}  // namespace

const PieceDataService& PieceDataService::instance() {
    // Built on the first call and shared by all later ones; the language makes this initialisation
    // happen once even when threads race to it.
    static const PieceDataService service;
    return service;
}

// The boss has a list of its own, so code that walks enemyPieces does not meet him.
PieceDataService::PieceDataService()
    : enemyPieces{&kind<EnemyFrogPieceData>(), &kind<EnemyLancePieceData>(), &kind<EnemySlingPieceData>(),
                  &kind<EnemyCrabPieceData>()},
      bossPieces{&kind<EnemyBossPieceData>()},
      playerPieceFamilies{
          family<PlayerScout1PieceData, PlayerScout2PieceData, PlayerScout3PieceData>(),
          family<PlayerDuchess1PieceData, PlayerDuchess2PieceData, PlayerDuchess3PieceData>(),
          family<PlayerSnake1PieceData, PlayerSnake2PieceData, PlayerSnake3PieceData>(),
          family<PlayerRook1PieceData, PlayerRook2PieceData, PlayerRook3PieceData>(),
          family<PlayerSquire1PieceData, PlayerSquire2PieceData, PlayerSquire3PieceData>(),
          family<PlayerBishop1PieceData, PlayerBishop2PieceData, PlayerBishop3PieceData>(),
          family<PlayerMinstrel1PieceData, PlayerMinstrel2PieceData, PlayerMinstrel3PieceData>(),
          family<PlayerHerbalist1PieceData, PlayerHerbalist2PieceData, PlayerHerbalist3PieceData>(),
          family<PlayerShell1PieceData, PlayerShell2PieceData, PlayerShell3PieceData>(),
          family<PlayerGrain1PieceData, PlayerGrain2PieceData, PlayerGrain3PieceData>(),
      },
      specialPieces{&kind<PlayerKingPieceData>(),     &kind<PlayerFlagPieceData>(),    &kind<PlayerLassoPieceData>(),
                    &kind<PlayerTornadoPieceData>(),  &kind<PlayerMoatPieceData>(),    &kind<PlayerWallPieceData>(),
                    &kind<PlayerObstaclePieceData>(), &kind<PlayerTentaclePieceData>()} {}

std::vector<const PlayerPieceData*> PieceDataService::playerPieces() const {
    std::vector<const PlayerPieceData*> all;
    // Ten families of 3 plus 8 special pieces reserve room for 38 pointers. This only avoids
    // regrowing the vector; the inserts below decide the contents, families in rank order first.
    all.reserve(playerPieceFamilies.size() * 3 + specialPieces.size());
    for (const auto& family : playerPieceFamilies) all.insert(all.end(), family.begin(), family.end());
    all.insert(all.end(), specialPieces.begin(), specialPieces.end());
    return all;
}

}  // namespace vorrald
