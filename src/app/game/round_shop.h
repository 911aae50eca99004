#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "game/keyed_list_model.h"
#include "game/piece_view.h"
#include "game/store_level.h"

namespace vorrald {

class GameProvider;
class PieceViews;
class RoundPlay;

struct ShopSlotRow {
    QString key;
    int slot = 0;
    bool open = false;
    QString pieceId{};
    // The piece's view, empty for an empty slot.
    PieceView piece{};
    int price = 0;
    bool affordable = false;
    // The piece is the one selected (and not being dragged).
    bool selected = false;
    QString name{};
};

// The shop as the game screen shows it: its level and prices, what may be bought or done now, and
// its slots; it rerolls and upgrades (a piece is bought where it is dropped).
class RoundShop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A shop comes from its round.")
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int openSlots READ openSlots NOTIFY changed)
    Q_PROPERTY(bool maxed READ maxed NOTIFY changed)
    Q_PROPERTY(int upgradePrice READ upgradePrice NOTIFY changed)
    Q_PROPERTY(bool canUpgrade READ canUpgrade NOTIFY changed)
    Q_PROPERTY(int rerollPrice READ rerollPrice CONSTANT)
    Q_PROPERTY(bool canReroll READ canReroll NOTIFY changed)
    Q_PROPERTY(vorrald::KeyedListModel* slots READ slotModel CONSTANT)

public:
    explicit RoundShop(QObject* parent = nullptr);

    void setPlay(RoundPlay& play) { play_ = &play; }
    // `open`: the round waits for the player's planning, so buying, upgrading and rerolling may be
    // offered. `selectedId`: the piece shown selected ("" for none).
    void sync(const GameProvider& game, bool open, const QString& selectedId, PieceViews& views);

    // The id of the piece in that slot when it may be bought now, else "" (what its digit key picks).
    Q_INVOKABLE QString pieceToBuy(int slot) const;
    // Each does nothing when it may not be done (by the time it is taken).
    Q_INVOKABLE void reroll();
    Q_INVOKABLE void upgrade();

    int level() const { return level_.level; }
    int openSlots() const { return level_.openSlots; }
    bool maxed() const { return level_.maxed; }
    int upgradePrice() const { return level_.upgradePrice; }
    bool canUpgrade() const { return level_.canUpgrade; }
    int rerollPrice() const;
    bool canReroll() const { return canReroll_; }
    KeyedListModel* slotModel() { return &slots_; }

Q_SIGNALS:
    void changed();

private:
    RoundPlay* play_ = nullptr;
    StoreLevel level_;
    bool canReroll_ = false;
    KeyedRows<ShopSlotRow> slots_;
};

}  // namespace vorrald
