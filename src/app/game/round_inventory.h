#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "game/keyed_list_model.h"
#include "game/store_level.h"

namespace vorrald {

class GameProvider;
class PieceViews;

struct InventorySlotRow {
    QString key;
    int slot = 0;
    bool open = false;
    QString pieceId{};
    // The piece's view, or nothing for an empty slot.
    QVariant piece{};
    QString name{};
};

// The inventory as the game screen shows it: its level, whether it may be upgraded now, and its
// slots.
class RoundInventory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An inventory comes from its round.")
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(int openSlots READ openSlots NOTIFY changed)
    Q_PROPERTY(bool maxed READ maxed NOTIFY changed)
    Q_PROPERTY(int upgradePrice READ upgradePrice NOTIFY changed)
    Q_PROPERTY(bool canUpgrade READ canUpgrade NOTIFY changed)
    Q_PROPERTY(vorrald::KeyedListModel* slots READ slotModel CONSTANT)

public:
    explicit RoundInventory(QObject* parent = nullptr);

    // `usable`: the round is neither paused nor over (the inventory stays usable during a turn).
    void sync(const GameProvider& game, bool usable, PieceViews& views);

    int level() const { return level_.level; }
    int openSlots() const { return level_.openSlots; }
    bool maxed() const { return level_.maxed; }
    int upgradePrice() const { return level_.upgradePrice; }
    bool canUpgrade() const { return level_.canUpgrade; }
    KeyedListModel* slotModel() { return &slots_; }

Q_SIGNALS:
    void changed();

private:
    StoreLevel level_;
    KeyedRows<InventorySlotRow> slots_;
};

}  // namespace vorrald
