/*
 * Plays the planning part of a turn without a human, by trying a fixed list of rules against the
 * live game state. Each rule takes at most one action through the GameProvider and reports whether
 * it did; after an action the session settles and the search restarts at the first rule. An
 * earlier rule therefore gets another chance whenever a later one has changed the state. The guard
 * policy runs the same rules with one flag that changes three of them.
 */
#include "greedy_policy.h"

#include <algorithm>
#include <vector>

#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/piece_lookups.h"
#include "round/headless_round.h"

namespace vorrald::sim {

// The rules in words, separate from the code that carries them out: the limits of 3 pawns and 4
// tiles and the rank bound are repeated here, so a change to either side needs the same change in
// the other.
const std::string_view greedyRules =
    "greedy: between turns, repeat the first rule that applies until none does:\n"
    "  Pieces go to the free placement tile nearest the King (orthogonal neighbours first).\n"
    "  1. merge: buy a shop piece into the inventory slot holding the same kind when it can promote;\n"
    "  2. field: place a promoted inventory piece (rank B or better) on the board;\n"
    "  3. grow: upgrade the inventory while every open slot is taken, then the shop, whenever\n"
    "     3 pawns would remain;\n"
    "  4. collect: buy an affordable basic piece, Rooks first (they take the King's hits), then\n"
    "     Squires (they shield him), then the others in slot order; store it in a free inventory\n"
    "     slot when no stored piece has its kind, otherwise place it on the board;\n"
    "  5. flag: buy a Flag onto the board when fewer than 4 placement tiles are free;\n"
    "  6. make room: place the oldest stored piece on the board when the inventory is full and\n"
    "     nothing else applies.\n"
    "  The King never moves.\n";

const std::string_view guardRules =
    "guard: greedy, except that every piece goes to the board at once, so that the King is\n"
    "  guarded from the first wave: rule 2 fields any stored piece, rule 3 never upgrades the\n"
    "  inventory, and rule 4 places what it buys instead of storing it.\n";

namespace {

class Greedy {
public:
    Greedy(HeadlessRound& session, bool guards)
        : session_(session), game_(session.game()), state_(game_.state()), guards_(guards) {}

    // The || chain stops at the first rule that acts, so its order is the order of priority.
    // Settling comes before any rule reads the state again.
    void plan() {
        // Every rule spends pawns or fills a tile, so the loop ends; the cap guards against a
        // rule that stops doing either.
        for (int step = 0; step < 200 && (merge() || field() || grow() || collect() || flag() || makeRoom()); ++step)
            session_.settle();
    }

private:
    const PiecePtr shopPiece(int slot) const { return state_.shop.slots[static_cast<std::size_t>(slot)]; }
    const PiecePtr storedPiece(int slot) const { return state_.inventory.slots[static_cast<std::size_t>(slot)]; }

    // The allowed tile nearest the King; ties keep the controller's order.
    std::optional<Coord> firstPlacementFor(const PiecePtr& piece) const {
        // Without a King there is nothing to measure from, so no tile is offered and place()
        // fails.
        const BoardPiecePtr king = firstKing(state_.board.pieces());
        if (!king) return std::nullopt;
        std::optional<Coord> best;
        // The strict comparison keeps the earlier tile when two are equally near.
        for (Coord c : game_.getPiecePlacementCoords())
            if (game_.canPlacePiece(c, piece) && (!best || distance(c, king->coord()) < distance(*best, king->coord())))
                best = c;
        return best;
    }

    // Serves stored pieces and shop pieces alike; collect() and flag() buy onto the board through
    // it. False means nothing was changed, so a caller may go on to its next candidate.
    bool place(const PiecePtr& piece) {
        if (const auto tile = firstPlacementFor(piece)) {
            game_.placePiece(*tile, piece);
            return true;
        }
        return false;
    }

    bool merge() {
        // Starts at 1 because slot 0 holds the special piece, which flag() handles. Empty
        // inventory slots are passed over here; filling them is left to collect().
        for (int s = 1; s < state_.shop.openSlots; ++s)
            for (int i = 0; i < state_.inventory.openSlots; ++i)
                if (storedPiece(i) && shopPiece(s) && game_.canAddPieceToInventory(i, shopPiece(s))) {
                    game_.addPieceToInventory(i, shopPiece(s));
                    return true;
                }
        return false;
    }

    bool field() {
        // place() stands last in the condition because it acts: a piece below the rank bound must
        // not reach it. A piece that finds no tile does not stop the search through later slots.
        for (int i = 0; i < state_.inventory.openSlots; ++i)
            if (const PiecePtr piece = storedPiece(i);
                piece && (guards_ || piece->data->asPlayerKind()->rank >= 1) && place(piece))
                return true;
        return false;
    }

    // With no open slots at all this is true.
    bool inventoryFull() const {
        for (int i = 0; i < state_.inventory.openSlots; ++i)
            if (!storedPiece(i)) return false;
        return true;
    }

    bool grow() {
        // The permission check comes before the cost, so the cost table is read only when an
        // upgrade is allowed. With 8 pawns a cost of 5 leaves 3 and passes, while a cost of 6 does
        // not.
        if (!guards_ && inventoryFull() && game_.canUpgradeInventory() &&
            state_.pawns - inventoryUpgradeCostNow() >= 3) {
            game_.upgradeInventory();
            return true;
        }
        if (game_.canUpgradeShop() && state_.pawns - shopUpgradeCostNow() >= 3) {
            game_.upgradeShop();
            return true;
        }
        return false;
    }

    // The current level is the index, so the entry is the price of leaving that level.
    int shopUpgradeCostNow() const { return Shop::upgradeCosts[static_cast<std::size_t>(state_.shop.level)]; }
    int inventoryUpgradeCostNow() const {
        return Inventory::upgradeCosts[static_cast<std::size_t>(state_.inventory.level)];
    }

    // Lower is bought first.
    static int preference(const PieceData& kind) {
        if (kind.is<PlayerRook1PieceData>()) return 0;
        if (kind.is<PlayerSquire1PieceData>()) return 1;
        return 2;
    }

    bool collect() {
        std::vector<int> order;
        for (int s = 1; s < state_.shop.openSlots; ++s)
            if (shopPiece(s)) order.push_back(s);
        // A stable sort keeps slot order among equals: an ordinary piece in slot 1, a Squire in 2
        // and a Rook in 3 are tried as 3, 2, 1.
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return preference(*shopPiece(a)->data) < preference(*shopPiece(b)->data);
        });
        for (int s : order) {
            const PiecePtr piece = shopPiece(s);
            if (!piece || !game_.canBuyPiece(s)) continue;
            bool stored = false;
            int freeSlot = -1;
            // Scans every open slot even after finding a free one, since a piece of the same kind
            // may sit further on.
            for (int i = 0; i < state_.inventory.openSlots; ++i) {
                if (!storedPiece(i)) {
                    if (freeSlot < 0) freeSlot = i;
                } else if (storedPiece(i)->data->sameKind(*piece->data)) {
                    stored = true;
                }
            }
            if (!guards_ && !stored && freeSlot >= 0 && game_.canAddPieceToInventory(freeSlot, piece)) {
                game_.addPieceToInventory(freeSlot, piece);
                return true;
            }
            // Reached under guard, when the kind is already stored, or when no free slot accepts
            // the piece. A stored kind cannot be merged at this point, because merge() has just
            // found nothing to do. If no tile fits either, the next piece in the order is tried.
            if (place(piece)) return true;
        }
        return false;
    }

    bool flag() {
        const PiecePtr special = shopPiece(0);
        if (!special || !special->data->is<PlayerFlagPieceData>() || !game_.canBuyPiece(0)) return false;
        // Buys at 3 free tiles or fewer, not at 4.
        if (game_.getPiecePlacementCoords().size() >= 4) return false;
        return place(special);
    }

    // Tries slots from 0 upwards and moves a single piece, whatever its rank, so that collect()
    // can use the freed slot in the next step.
    bool makeRoom() {
        if (!inventoryFull()) return false;
        for (int i = 0; i < state_.inventory.openSlots; ++i)
            if (place(storedPiece(i))) return true;
        return false;
    }

    // Declaration order matters: members are initialised in this order, and state_ is obtained
    // through game_.
    HeadlessRound& session_;
    GameProvider& game_;
    GameState& state_;
    const bool guards_;
};

}  // namespace

// The planner is built anew for each call, so nothing carries over between turns except the game
// state itself. Idle leaves the session untouched.
void planTurn(Policy policy, HeadlessRound& session) {
    if (policy != Policy::idle) Greedy(session, policy == Policy::guard).plan();
}

}  // namespace vorrald::sim
