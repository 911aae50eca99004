/*
 * Prepares a GameState for a scene, or builds the events that will. The inventory functions write
 * into the state at once, while skirmishEvents() and busyBoard() create pieces and wrap them in
 * events that the caller has to dispatch. busyBoard() also sets the board size directly, then
 * chooses tiles from what stands on the board at that moment. Its effect events point at the same
 * piece objects as its add events, which is why the two lists are kept apart and have an order.
 */
#include "round_setup.h"

#include <algorithm>
#include <cstdlib>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "events/events.h"
#include "kinds/kind.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "model/piece_lookups.h"

namespace vorrald::shots {

void storeInInventory(GameState& state, const PlayerPieceData& kind) {
    // Only ever raises the number of open slots, so a state that already has more keeps them.
    // Whatever was in slot 0 is replaced.
    state.inventory.openSlots = std::max(state.inventory.openSlots, 2);
    state.inventory.slots[0] = InventoryPiece::create(kind, 0);
}

void storeRankedInInventory(GameState& state) {
    state.inventory.openSlots = std::max(state.inventory.openSlots, 2);
    const InventoryPiecePtr piece = InventoryPiece::create(kind<PlayerRook2PieceData>(), 0);
    // Integer halving with a floor of 1: 5 hp becomes 2, and 1 hp stays 1 instead of dropping to
    // 0.
    piece->hp = std::max(1, piece->hp / 2);
    piece->xp = 1;
    // The piece is passed both as the effect's source and as its bearer, as no other piece is
    // involved.
    piece->effects.push_back(AppliedEffect::create(kind<RegrowthEffectData>(), piece, piece, 3));
    piece->effects.push_back(AppliedEffect::create(kind<ResilientEffectData>(), piece, piece, 1));
    state.inventory.slots[0] = piece;
}

const PieceData& rookKind() { return kind<PlayerRook1PieceData>(); }
const PlayerPieceData& scoutKind() { return kind<PlayerScout1PieceData>(); }

// Each call creates new pieces. The coordinates are fixed and not checked against the board, so
// these tiles have to be free when the events are dispatched.
std::vector<EventPtr> skirmishEvents() {
    const auto add = [](const PieceData& data, Coord c) -> EventPtr {
        return std::make_shared<BoardAddPieceEvent>(BoardPiece::create(data, c));
    };
    // A Scout beside the King with enemies at its reach, a Rook shielding the line.
    return {add(kind<PlayerScout1PieceData>(), {0, 1}), add(kind<PlayerRook1PieceData>(), {1, 0}),
            add(kind<PlayerBishop1PieceData>(), {-1, 1}), add(kind<EnemyFrogPieceData>(), {2, 1}),
            add(kind<EnemyLancePieceData>(), {-2, 1}), add(kind<EnemySlingPieceData>(), {0, -2})};
}

BusyBoard busyBoard(GameState& state, int size, int count) {
    state.board.size = size;
    const Coord centre = state.board.center;
    const int half = size / 2;
    const std::vector<const PieceData*> players{
        &kind<PlayerScout1PieceData>(),     &kind<PlayerRook1PieceData>(),     &kind<PlayerBishop1PieceData>(),
        &kind<PlayerSquire1PieceData>(),    &kind<PlayerMinstrel1PieceData>(), &kind<PlayerHerbalist1PieceData>(),
        &kind<PlayerShell1PieceData>(),     &kind<PlayerSnake1PieceData>(),    &kind<PlayerDuchess1PieceData>(),
        &kind<PlayerScout2PieceData>(),     &kind<PlayerRook2PieceData>(),     &kind<PlayerBishop2PieceData>(),
        &kind<PlayerSquire2PieceData>(),    &kind<PlayerScout3PieceData>(),    &kind<PlayerDuchess2PieceData>()};
    const std::vector<const PieceData*> enemies{&kind<EnemyFrogPieceData>(), &kind<EnemyLancePieceData>(),
                                                &kind<EnemySlingPieceData>(), &kind<EnemyCrabPieceData>()};
    // Lasting effects, for allies and for enemies, each with its strength.
    const std::vector<std::pair<const EffectData*, int>> allyEffects{{&kind<RegrowthEffectData>(), 3},
                                                                     {&kind<ResilientEffectData>(), 1},
                                                                     {&kind<IncomeEffectData>(), 1},
                                                                     {&kind<VaultEffectData>(), 1}};
    const std::vector<std::pair<const EffectData*, int>> enemyEffects{{&kind<PoisonEffectData>(), 2},
                                                                      {&kind<ResilientEffectData>(), 1},
                                                                      {&kind<CurseEffectData>(), 1}};

    // Free tiles of a checkerboard, the King's half (rows at and below the centre) nearest first,
    // the enemies' half farthest from the King first.
    std::vector<Coord> own, theirs;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx) {
            const Coord c{centre.x + dx, centre.y + dy};
            // Keeps tiles whose offsets add up to an even number, so no two chosen tiles share an
            // edge. An empty board of size 9 gives 23 tiles in the King's half, which includes the
            // centre row, and 18 in the other.
            if (((dx + dy) & 1) != 0 || state.board.isOccupied(c)) continue;
            (dy >= 0 ? own : theirs).push_back(c);
        }
    const auto distance = [&](Coord c) { return std::max(std::abs(c.x - centre.x), std::abs(c.y - centre.y)); };
    // Distance counts a diagonal step as one, so tiles fill in square rings; the stable sort keeps
    // row order within a ring. The enemies' list needs no sort, since the scan starts at the
    // farthest row.
    std::stable_sort(own.begin(), own.end(), [&](Coord a, Coord b) { return distance(a) < distance(b); });

    BusyBoard result;
    const int existing = int(state.board.pieces().size());
    // Pieces already on the board count towards the total: with count 20 and only the King
    // present, 19 are wanted, 9 enemies and 10 allies. A board that is already full enough gets
    // none.
    const int wanted = std::max(0, count - existing);
    const int enemyCount = wanted / 2, allyCount = wanted - enemyCount;
    int placed = 0;
    const auto place = [&](const PieceData& data, Coord c, const std::pair<const EffectData*, int>& effect) {
        const BoardPiecePtr piece = BoardPiece::create(data, c);
        result.pieces.push_back(std::make_shared<BoardAddPieceEvent>(piece));
        // The counter runs on from allies to enemies, so the alternation continues across both
        // groups.
        if (placed++ % 2 == 0)
            result.effects.push_back(std::make_shared<AddEffectEvent>(*effect.first, piece, piece, effect.second));
    };
    // Stops early when the tiles run out, so fewer than count pieces may result. Kinds repeat in a
    // cycle, but effects advance by i / 2 because only every second piece gets one: i = 0, 2, 4
    // take effects 0, 1, 2. Using i itself would skip half of a four-entry list.
    for (int i = 0; i < allyCount && i < int(own.size()); ++i)
        place(*players[std::size_t(i) % players.size()], own[std::size_t(i)], allyEffects[std::size_t(i / 2) % allyEffects.size()]);
    for (int i = 0; i < enemyCount && i < int(theirs.size()); ++i)
        place(*enemies[std::size_t(i) % enemies.size()], theirs[std::size_t(i)],
              enemyEffects[std::size_t(i / 2) % enemyEffects.size()]);
    // The King shrugs off every hit, so that turn after turn can be played on this board.
    if (const BoardPiecePtr king = firstKing(state.board.pieces()))
        result.effects.push_back(std::make_shared<AddEffectEvent>(kind<ResilientEffectData>(), king, king, 99));
    // Nothing has been dispatched yet: apart from the new size, the board is as it was.
    return result;
}

}  // namespace vorrald::shots
