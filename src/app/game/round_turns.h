#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "game/keyed_list_model.h"
#include "game/piece_view.h"

namespace vorrald {

class GameFocusProvider;
struct GameState;
class PieceViews;
class RoundPlay;

// A board piece in the order in which the pieces act.
struct QueueRow {
    QString key;
    PieceView piece;
    bool isStatic = false, isSelected = false, isFocused = false;
    QString name;
};

// The round's time as the game screen shows it: the turn, whether the player is planning or a turn
// is under way, the queue of the pieces and the chips of the coming turns; it begins the next turn.
class RoundTurns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The turns come from their round.")
    Q_PROPERTY(int turnIndex READ turnIndex NOTIFY turnIndexChanged)
    Q_PROPERTY(bool isPlanning READ isPlanning NOTIFY isPlanningChanged)
    // The player may begin the turn: between turns, open to the player's planning actions, even
    // while the last one's own events still dispatch (a turn begun meanwhile begins right after).
    Q_PROPERTY(bool canBegin READ canBegin NOTIFY canBeginChanged)
    // A turn is under way (the round's events dispatch outside the planning phase).
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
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
        DescriptionView description;
    };

    explicit RoundTurns(QObject* parent = nullptr);

    void setPlay(RoundPlay& play) { play_ = &play; }
    void sync(const GameState& state, const GameFocusProvider& focus, PieceViews& views);
    // `canBegin` and `running` as the session tells them, after every other model's sync: a view
    // that follows them finds the rest of the screen already as it stands.
    void syncPhase(bool canBegin, bool running);
    // Nothing when the turn may not begin (by the time it is taken).
    Q_INVOKABLE void begin();

    int turnIndex() const { return turnIndex_; }
    bool isPlanning() const { return isPlanning_; }
    bool canBegin() const { return canBegin_; }
    bool running() const { return running_; }
    KeyedListModel* queue() { return &queue_; }
    KeyedListModel* chips() { return &chips_; }

Q_SIGNALS:
    void turnIndexChanged();
    void isPlanningChanged();
    void canBeginChanged();
    void runningChanged();

private:
    void syncQueue(const GameState& state, const GameFocusProvider& focus, PieceViews& views);
    void syncChips(const GameState& state);

    RoundPlay* play_ = nullptr;
    int turnIndex_ = 0;
    bool isPlanning_ = false;
    bool canBegin_ = false;
    bool running_ = false;
    KeyedRows<QueueRow> queue_;
    KeyedRows<TurnChipRow> chips_;
};

}  // namespace vorrald
