/*
 * Shows the inventory as a level and a list of slot rows, and carries out the player's storing and
 * upgrading. `sync` refreshes both from the game, and `pieceAt` answers from those rows, so it
 * gives what is shown. `store` and `upgrade` check that the change is allowed, then go through
 * `take`, which runs it at once or as a planning action. The check is repeated inside, as the
 * state may differ by then.
 */
#include "game/round_inventory.h"

#include "game/changed_value.h"
#include "game/piece_view.h"
#include "game/round_play.h"
#include "game/store_slot.h"
#include "round/game_provider.h"
#include "rules/game_event_resolver_service.h"

namespace vorrald {

RoundInventory::RoundInventory(QObject* parent)
    : QObject(parent),
      slots_({role<&InventorySlotRow::slot>("slot"), role<&InventorySlotRow::open>("open"),
              role<&InventorySlotRow::pieceId>("pieceId"), role<&InventorySlotRow::piece>("piece"),
              role<&InventorySlotRow::accepts>("accepts"), role<&InventorySlotRow::name>("name")}) {}

QString RoundInventory::pieceAt(int slot) const {
    const std::vector<InventorySlotRow>& rows = slots_.rows();
    // A slot out of range gives "", as does any slot before the first `sync`, when there are no
    // rows.
    return slot >= 0 && slot < int(rows.size()) ? rows[std::size_t(slot)].pieceId : QString();
}

bool RoundInventory::canStore(int slot, const QString& pieceId) const {
    if (!play_) return false;
    const PiecePtr piece = play_->piece(pieceId);
    return piece && play_->inventoryOpen() && play_->game().canAddPieceToInventory(slot, piece);
}

void RoundInventory::store(int slot, const QString& pieceId) {
    if (!canStore(slot, pieceId)) return;
    // The piece is looked up now and travels with the action, so a later run doesn't depend on the
    // id.
    take([&game = play_->game(), slot, piece = play_->piece(pieceId)] {
        if (game.canAddPieceToInventory(slot, piece)) game.addPieceToInventory(slot, piece);
    });
}

void RoundInventory::upgrade() {
    if (!play_ || !play_->inventoryOpen() || !play_->game().canUpgradeInventory()) return;
    take([&game = play_->game()] {
        if (game.canUpgradeInventory()) game.upgradeInventory();
    });
}

void RoundInventory::take(std::function<void()> action) {
    // `inventoryOpen` can hold while planning is closed, as during a turn; waiting for planning
    // would then hold the change back, so it runs directly.
    if (play_->planningOpen()) play_->takePlanningAction(std::move(action));
    else action();
}

void RoundInventory::sync(const GameProvider& game, bool usable, const PiecePtr& dragged, PieceViews& views) {
    const Inventory& inventory = game.state().inventory;
    // The level's values are compared as one, so several changes at once give a single signal. An
    // inventory that isn't usable never shows as upgradable.
    bool changed = assignChanged(level_, StoreLevel{.level = inventory.level,
                                                     .openSlots = inventory.openSlots,
                                                     .upgradePrice = inventoryUpgradeCost(inventory.level),
                                                     .maxed = inventory.level >= Inventory::maxLevel,
                                                     .canUpgrade = usable && game.canUpgradeInventory()});
    // `this->` is needed because the local `changed` hides the signal of the same name.
    if (changed) Q_EMIT this->changed();

    std::vector<InventorySlotRow> rows;
    rows.reserve(Inventory::slotCount);
    // Closed and empty slots get rows too, so a row's index is its slot number, which `pieceAt`
    // relies on.
    for (int slot = 0; slot < Inventory::slotCount; ++slot) {
        const InventoryPiece* piece = inventory.slots[std::size_t(slot)].get();
        InventorySlotRow row =
            storeSlotRow<InventorySlotRow>(QStringLiteral("Inventory"), slot, inventory.openSlots, piece,
                                           piece ? QString::fromStdString(piece->data->name) : QString(), views);
        // With nothing dragged this is false before the game is asked, so no slot is marked as
        // accepting.
        row.accepts = dragged && usable && game.canAddPieceToInventory(slot, dragged);
        rows.push_back(std::move(row));
    }
    slots_.sync(std::move(rows));
}

}  // namespace vorrald
