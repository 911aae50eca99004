#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "model/game_state.h"
#include "async/battle_speed_scheduler.h"
#include "round/game_meta_provider.h"
#include "round/game_provider.h"
#include "game/game_focus_provider.h"
#include "game/keyed_list_model.h"
#include "game/round_event_signals.h"
#include "platform/qt_scheduler.h"
#include "util/subscription.h"

namespace vorrald {

class AchievementsProvider;
class AudioService;
class DragDropProvider;
class GameSettingsProvider;
class Logger;
class PlayerSaveProvider;
class StatisticsProvider;

// What a round needs from the application: the shared holders it reports to, the sounds, the
// log, the drag holder of the screen, the settings (battle speed, forecast) and where the logs of
// finished rounds are kept.
struct RoundServices {
    AudioService& audio;
    Logger& logger;
    AchievementsProvider& achievements;
    StatisticsProvider& statistics;
    PlayerSaveProvider& playerSave;
    DragDropProvider& dragDrop;
    GameSettingsProvider& settings;
    std::filesystem::path roundLogFolder;
};

// One visit of the game route: owns the round (its meta state, controller and focus holder, on a
// scheduler of its own), turns the players' gestures into the controller's actions when their
// predicates hold, and shows the round to the views as keyed models, plain values and event
// signals. Views never get the mutable round. Destroying the session cancels the round's
// pending waits first, so that no timer resumes a round that is gone.
class RoundSession : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(MetaState metaState READ metaState NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(int pawns READ pawns NOTIFY changed)
    Q_PROPERTY(int turnIndex READ turnIndex NOTIFY changed)
    Q_PROPERTY(bool isPlanning READ isPlanning NOTIFY changed)
    Q_PROPERTY(bool kingCanMove READ kingCanMove NOTIFY changed)
    Q_PROPERTY(QVariantMap shop READ shop NOTIFY changed)
    Q_PROPERTY(QVariantMap inventory READ inventory NOTIFY changed)
    Q_PROPERTY(QVariantMap board READ board NOTIFY changed)
    Q_PROPERTY(QVariant selectedPiece READ selectedPiece NOTIFY changed)
    Q_PROPERTY(QString selectedPieceId READ selectedPieceId NOTIFY changed)
    Q_PROPERTY(QVariant selectedKind READ selectedKind NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    // Seed of the round; -1 draws one from entropy. Read when the round starts. A number rather than
    // a 64-bit integer, which QML's tooling cannot type: every 32-bit seed is exact in it.
    Q_PROPERTY(double seed MEMBER seed_ NOTIFY seedChanged)
    // The seed the round plays, once it has started (-1 before): the same seed plays it again.
    Q_PROPERTY(double roundSeed READ roundSeed NOTIFY changed)
    // The namespace is spelled out: QML's tooling matches a property's type by the name moc records.
    Q_PROPERTY(vorrald::KeyedListModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* pieces READ pieces CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* arrows READ arrows CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* shopSlots READ shopSlots CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* inventorySlots READ inventorySlots CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* queue READ queue CONSTANT)
    Q_PROPERTY(vorrald::KeyedListModel* turnChips READ turnChips CONSTANT)
    // Between turns, what each enemy will do in the coming turn: a "walk" from one tile to the
    // next, or a "strike" on a tile.
    Q_PROPERTY(vorrald::KeyedListModel* forecast READ forecast CONSTANT)
    Q_PROPERTY(vorrald::RoundEventSignals* events READ events CONSTANT)

public:
    static constexpr int startDelayMs = 1000;

    // The round's meta state as the views tell it apart (`RoundSession.Idle`, ...).
    enum class MetaState { Initializing, Idle, Running, Paused, Won, Lost };
    Q_ENUM(MetaState)

    explicit RoundSession(QObject* parent = nullptr);
    RoundSession(RoundServices services, QObject* parent = nullptr);
    ~RoundSession() override;

    // Starts the round `startDelayMs` after `view`'s window has drawn its next frame.
    Q_INVOKABLE void startAfterFirstFrame(QQuickItem* view);

    // The screen's actions. Each does nothing when its predicate does not hold.
    Q_INVOKABLE void selectCoord(int x, int y);
    Q_INVOKABLE void selectPiece(const QVariant& piece);
    Q_INVOKABLE void hoverPiece(const QVariant& piece);
    Q_INVOKABLE void focusCoord(const QVariant& coord);
    Q_INVOKABLE bool canPlacePiece(int x, int y, const QVariant& piece) const;
    Q_INVOKABLE void placePiece(int x, int y, const QVariant& piece);
    Q_INVOKABLE bool canAddPieceToInventory(int slot, const QVariant& piece) const;
    Q_INVOKABLE void addPieceToInventory(int slot, const QVariant& piece);
    Q_INVOKABLE void upgradeShop();
    Q_INVOKABLE void upgradeInventory();
    Q_INVOKABLE void rerollShop();
    Q_INVOKABLE void beginTurn();
    Q_INVOKABLE void exitPressed();
    // A tap on the board that no tile answers.
    Q_INVOKABLE void playClick();
    // A pointer entering a shop or inventory piece.
    Q_INVOKABLE void playClickAlt();
    // The back request: resumes while paused, leaves after the round ended (`leaveRequested`),
    // otherwise pauses (which only takes while idle).
    Q_INVOKABLE void back();
    // The pause dialog: resume, or abandon the round (resume, then lose).
    Q_INVOKABLE void resume();
    Q_INVOKABLE void abandon();

    MetaState metaState() const;
    bool running() const { return meta_.state() == GameMetaState::running; }
    int pawns() const { return game_.state().pawns; }
    int turnIndex() const { return game_.state().turnIndex; }
    bool isPlanning() const { return game_.state().isPlanning; }
    bool kingCanMove() const { return game_.state().kingCanMove; }
    QVariantMap shop() const;
    QVariantMap inventory() const;
    QVariantMap board() const { return board_; }
    QVariant selectedPiece() const;
    QString selectedPieceId() const;
    QVariant selectedKind() const;
    bool dragging() const;
    double roundSeed() const;

    KeyedListModel* tiles() { return &tiles_; }
    KeyedListModel* pieces() { return &pieces_; }
    KeyedListModel* arrows() { return &arrows_; }
    KeyedListModel* shopSlots() { return &shopSlots_; }
    KeyedListModel* inventorySlots() { return &inventorySlots_; }
    KeyedListModel* queue() { return &queue_; }
    KeyedListModel* turnChips() { return &turnChips_; }
    KeyedListModel* forecast() { return &forecast_; }
    RoundEventSignals* events() { return &events_; }

    const RoundServices& services() const { return services_; }
    bool finished() const { return meta_.finished(); }
    bool won() const { return meta_.state() == GameMetaState::won; }
    // Rebuilds every model from the round as it is now.
    void refresh();
    // The same, once, when the event loop comes back (the holders' notifications call this).
    void requestRefresh();

Q_SIGNALS:
    void changed();
    void seedChanged();
    // The round is over and the player asked to go back: the route returns to the menu.
    void leaveRequested();

private:
    friend struct RoundSessionAccess;

    void startNow();
    PiecePtr findPiece(const QVariant& view) const;
    void start(Task<void> task);

    const QVariantMap& viewOf(const Piece& piece);
    void syncTiles(const std::vector<Move>& activeMoves);
    void syncPieces();
    void syncArrows();
    void syncShop();
    void syncInventory();
    void syncQueue();
    void syncTurnChips();
    void syncForecast();
    void keepLogOfFinishedRound();

    RoundServices services_;
    double seed_ = -1;
    bool started_ = false;
    bool refreshPending_ = false;
    QTimer startTimer_;
    // Declared before the round, so that it is destroyed after it (and cancels its waits first).
    QtScheduler scheduler_;
    BattleSpeedScheduler pace_{scheduler_};
    GameMetaProvider meta_;
    GameProvider game_;
    GameFocusProvider focus_;
    PiecePtr screenSelection_;
    PiecePtr screenHover_;

    QVariantMap board_;
    std::unordered_map<const Piece*, QVariantMap> views_;
    KeyedListModel tiles_;
    KeyedListModel pieces_;
    KeyedListModel arrows_;
    KeyedListModel shopSlots_;
    KeyedListModel inventorySlots_;
    KeyedListModel queue_;
    KeyedListModel turnChips_;
    KeyedListModel forecast_;
    // The round the forecast was made for: how many actions and events it had seen.
    std::optional<std::pair<std::size_t, std::uint64_t>> forecastMadeAt_;
    bool logKept_ = false;
    RoundEventSignals events_;
    std::vector<Subscription> subscriptions_;
    QMetaObject::Connection dragConnection_;
};

}  // namespace vorrald
