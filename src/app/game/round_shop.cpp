/*
 * Mirrors the shop's rules state into values and slot rows for the screen, and turns a reroll or
 * upgrade into a planning action. Each sync compares the level figures with the last ones, then
 * rebuilds the slot rows. pieceToBuy answers from the rows the latest sync left, not from the game
 * itself. Without setPlay, reroll and upgrade do nothing.
 */
#include "game/round_shop.h"

#include "game/changed_value.h"
#include "game/piece_view.h"
#include "game/round_play.h"
#include "game/store_slot.h"
#include "round/game_provider.h"
#include "rules/game_event_resolver_service.h"

namespace vorrald {

RoundShop::RoundShop(QObject* parent)
    : QObject(parent),
      slots_({role<&ShopSlotRow::slot>("slot"), role<&ShopSlotRow::open>("open"),
              role<&ShopSlotRow::pieceId>("pieceId"), role<&ShopSlotRow::piece>("piece"),
              role<&ShopSlotRow::price>("price"), role<&ShopSlotRow::affordable>("affordable"),
              role<&ShopSlotRow::selected>("selected"), role<&ShopSlotRow::name>("name")}) {}

int RoundShop::rerollPrice() const { return Shop::rerollCost; }

QString RoundShop::pieceToBuy(int slot) const {
    const std::vector<ShopSlotRow>& rows = slots_.rows();
    if (slot < 0 || slot >= int(rows.size()) || !rows[std::size_t(slot)].affordable) return {};
    return rows[std::size_t(slot)].pieceId;
}

void RoundShop::reroll() {
    if (!play_ || !play_->planningOpen() || !play_->game().canRerollShop()) return;
    // The action may run later than this call, so the rule is asked again when it is taken.
    play_->takePlanningAction([&game = play_->game()] {
        if (game.canRerollShop()) game.rerollShop();
    });
}

void RoundShop::upgrade() {
    if (!play_ || !play_->planningOpen() || !play_->game().canUpgradeShop()) return;
    play_->takePlanningAction([&game = play_->game()] {
        if (game.canUpgradeShop()) game.upgradeShop();
    });
}

void RoundShop::sync(const GameProvider& game, bool open, const QString& selectedId, PieceViews& views) {
    const Shop& shop = game.state().shop;
    bool changed = assignChanged(level_, StoreLevel{.level = shop.level,
                                                     .openSlots = shop.openSlots,
                                                     .upgradePrice = shopUpgradeCost(shop.level),
                                                     .maxed = shop.level >= Shop::maxLevel,
                                                     .canUpgrade = open && game.canUpgradeShop()});
    // assignChanged stands left of the || so that it runs even when the level has already changed;
    // the other way round, canReroll_ would stay stale.
    changed = assignChanged(canReroll_, open && game.canRerollShop()) || changed;
    if (changed) Q_EMIT this->changed();

    std::vector<ShopSlotRow> rows;
    rows.reserve(Shop::slotCount);
    // Locked slots get a row too, so a row's index equals its slot number, which pieceToBuy relies
    // on.
    for (int slot = 0; slot < Shop::slotCount; ++slot) {
        const ShopPiece* piece = shop.slots[std::size_t(slot)].get();
        const PlayerPieceData* kind = piece ? piece->data->asPlayerKind() : nullptr;
        const int price = kind ? kind->cost : 0;
        const QString what =
            piece ? QStringLiteral("%1, %2 pawns").arg(QString::fromStdString(piece->data->name)).arg(price) : QString();
        ShopSlotRow row = storeSlotRow<ShopSlotRow>(QStringLiteral("Shop"), slot, shop.openSlots, piece, what, views);
        row.price = price;
        // An empty slot has an empty pieceId, which would match an empty selectedId and show as
        // selected without this check.
        if (piece) {
            row.affordable = open && game.canBuyPiece(slot);
            row.selected = row.pieceId == selectedId;
        }
        rows.push_back(std::move(row));
    }
    slots_.sync(std::move(rows));
}

}  // namespace vorrald
