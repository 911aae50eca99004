#pragma once

#include <QObject>
#include <QVariant>
#include <functional>
#include <QtQml/qqmlregistration.h>

#include "game/keyed_list_model.h"
#include "game/piece_view.h"
#include "game/store_level.h"
#include "model/piece.h"

namespace vorrald {

class GameProvider;
class PieceViews;
class RoundPlay;

struct InventorySlotRow {
    QString key;
    int slot = 0;
    bool open = false;
    QString pieceId{};
    // The piece's view, empty for an empty slot.
    PieceView piece{};
    // The piece being dragged may go here (to be stored, or merged with the piece here).
    bool accepts = false;
    QString name{};
};

// The inventory as the game screen shows it: its level, whether it may be upgraded now, and its
// slots; it upgrades, and stores a piece dropped on a slot (bought from the shop, or moved from
// another slot).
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

    void setPlay(RoundPlay& play) { play_ = &play; }
    // `usable`: the round is neither paused nor over (the inventory stays usable during a turn).
    // `dragged`: the piece being dragged, if any.
    void sync(const GameProvider& game, bool usable, const PiecePtr& dragged, PieceViews& views);

    // The id of the piece in that slot, "" for none (what its digit key picks).
    Q_INVOKABLE QString pieceAt(int slot) const;
    // Whether the piece of that id may go to the slot now, and putting it there (nothing when it
    // may not, by then).
    Q_INVOKABLE bool canStore(int slot, const QString& pieceId) const;
    Q_INVOKABLE void store(int slot, const QString& pieceId);
    Q_INVOKABLE void upgrade();

    int level() const { return level_.level; }
    int openSlots() const { return level_.openSlots; }
    bool maxed() const { return level_.maxed; }
    int upgradePrice() const { return level_.upgradePrice; }
    bool canUpgrade() const { return level_.canUpgrade; }
    KeyedListModel* slotModel() { return &slots_; }

Q_SIGNALS:
    void changed();

private:
    // During a turn the inventory is the player's at once; between turns it waits its turn.
    void take(std::function<void()> action);

    RoundPlay* play_ = nullptr;
    StoreLevel level_;
    KeyedRows<InventorySlotRow> slots_;
};

}  // namespace vorrald
