#include "game/round_inventory.h"

#include "game/changed_value.h"
#include "game/piece_view.h"
#include "round/game_provider.h"
#include "rules/game_event_resolver_service.h"

namespace vorrald {

RoundInventory::RoundInventory(QObject* parent)
    : QObject(parent),
      slots_({role<&InventorySlotRow::slot>("slot"), role<&InventorySlotRow::open>("open"),
              role<&InventorySlotRow::pieceId>("pieceId"), role<&InventorySlotRow::piece>("piece"),
              role<&InventorySlotRow::name>("name")}) {}

void RoundInventory::sync(const GameProvider& game, bool usable, PieceViews& views) {
    const Inventory& inventory = game.state().inventory;
    bool changed = assignChanged(level_, StoreLevel{.level = inventory.level,
                                                     .openSlots = inventory.openSlots,
                                                     .upgradePrice = inventoryUpgradeCost(inventory.level),
                                                     .maxed = inventory.level >= Inventory::maxLevel,
                                                     .canUpgrade = usable && game.canUpgradeInventory()});
    if (changed) Q_EMIT this->changed();

    std::vector<InventorySlotRow> rows;
    rows.reserve(Inventory::slotCount);
    for (int slot = 0; slot < Inventory::slotCount; ++slot) {
        const InventoryPiecePtr& piece = inventory.slots[std::size_t(slot)];
        InventorySlotRow row{.key = QString::number(slot), .slot = slot, .open = slot < inventory.openSlots};
        row.name = QStringLiteral("Inventory slot %1: ").arg(slot + 1);
        if (!row.open) row.name += QStringLiteral("locked");
        else if (!piece) row.name += QStringLiteral("empty");
        else row.name += QString::fromStdString(piece->data->name);
        if (piece) {
            row.pieceId = QString::fromStdString(piece->id());
            row.piece = views.of(*piece).map;
        }
        rows.push_back(std::move(row));
    }
    slots_.sync(std::move(rows));
}

}  // namespace vorrald
