#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "game/keyed_list_model.h"

namespace vorrald {

class GameFocusProvider;
struct GameState;
class PieceViews;

// A board piece in the order in which the pieces act.
struct QueueRow {
    QString key;
    QVariantMap piece;
    bool isStatic = false, isSelected = false, isFocused = false;
    QString name;
};

// The round's time as the game screen shows it: the turn, whether the player is planning, the
// queue of the pieces and the chips of the coming turns.
class RoundTurns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The turns come from their round.")
    Q_PROPERTY(int turnIndex READ turnIndex NOTIFY turnIndexChanged)
    Q_PROPERTY(bool isPlanning READ isPlanning NOTIFY isPlanningChanged)
    Q_PROPERTY(vorrald::KeyedListModel* queue READ queue CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* chips READ chips CONSTANT)

public:
    // A turn's kind, as the chips draw it (`RoundTurns.Wave`, ...).
    enum class Kind { Simple, Wave, Boss, Final };
    Q_ENUM(Kind)

    // One of the current turn and the three after it.
    struct TurnChipRow {
        QString key;
        int index = 0;
        bool current = false;
        QString name;
        Kind kind = Kind::Simple;
        QColor color;
        bool expandsBoard = false;
        // The enemies' points of a wave or boss turn, else -1.
        int wavePoints = -1;
        QVariant description;
    };

    explicit RoundTurns(QObject* parent = nullptr);

    void sync(const GameState& state, const GameFocusProvider& focus, PieceViews& views);

    int turnIndex() const { return turnIndex_; }
    bool isPlanning() const { return isPlanning_; }
    KeyedListModel* queue() { return &queue_; }
    KeyedListModel* chips() { return &chips_; }

Q_SIGNALS:
    void turnIndexChanged();
    void isPlanningChanged();

private:
    void syncQueue(const GameState& state, const GameFocusProvider& focus, PieceViews& views);
    void syncChips(const GameState& state);

    int turnIndex_ = 0;
    bool isPlanning_ = false;
    KeyedRows<QueueRow> queue_;
    KeyedRows<TurnChipRow> chips_;
};

}  // namespace vorrald
