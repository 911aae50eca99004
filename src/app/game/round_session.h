#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "game/game_focus_provider.h"
#include "game/piece_view.h"
#include "game/round_board.h"
#include "game/round_currency.h"
#include "game/round_event_signals.h"
#include "game/round_inventory.h"
#include "game/round_play.h"
#include "game/round_selection.h"
#include "game/round_services.h"
#include "game/round_shop.h"
#include "game/round_turns.h"
#include "model/game_state.h"
#include "platform/qt_scheduler.h"
#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"
#include "round/round_controller.h"
#include "util/subscription.h"

namespace vorrald {

// One visit of the game route: owns the round (its controller, which holds the rules of its life,
// and its focus holder, on a scheduler of its own), starts it as the menu asked (new, continued or
// watched), and shows the round to the views through one model per part of the screen (board,
// shop, inventory, turns, pawns, selection) and event signals. Each model takes the gestures of its
// part of the screen (`RoundPlay`). Views never get the mutable round. Destroying the session cancels the round's
// pending waits first, so that no timer resumes a round that is gone.
class RoundSession : public QObject, public QQmlParserStatus, private RoundPlay {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(MetaState metaState READ metaState NOTIFY metaStateChanged)
    // A turn is under way (the round's events dispatch outside the planning phase).
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    // The pause button answers: between turns (while watching, whenever the round waits).
    Q_PROPERTY(bool canPause READ canPause NOTIFY canPauseChanged)
    // The round is a kept round's log played again rather than played (see `startAfterFirstFrame`).
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
    // The seed the round plays, once it has started (-1 before): the same seed plays it again.
    Q_PROPERTY(double roundSeed READ roundSeed NOTIFY roundSeedChanged)
    // What the screen shows, one model per part of it. The namespace is spelled out: QML's
    // tooling matches a property's type by the name moc records.
    Q_PROPERTY(vorrald::RoundBoard* board READ board CONSTANT)
    Q_PROPERTY(vorrald::RoundShop* shop READ shop CONSTANT)
    Q_PROPERTY(vorrald::RoundInventory* inventory READ inventory CONSTANT)
    Q_PROPERTY(vorrald::RoundTurns* turns READ turns CONSTANT)
    Q_PROPERTY(vorrald::RoundCurrency* currency READ currency CONSTANT)
    Q_PROPERTY(vorrald::RoundSelection* selection READ selection CONSTANT)
    Q_PROPERTY(vorrald::RoundEventSignals* events READ events CONSTANT)

public:
    static constexpr int startDelayMs = 1000;

    // The round's meta state as the views tell it apart (`RoundSession.Idle`, ...).
    enum class MetaState { Initializing, Idle, Running, Paused, Won, Lost };
    Q_ENUM(MetaState)

    explicit RoundSession(QObject* parent = nullptr);
    ~RoundSession() override;

    // Starts the round `startDelayMs` after `view`'s window has drawn its next frame; a round
    // continued, at once. What the visit plays is given here, once, and never follows the menu
    // afterwards: `seed` (-1 draws one from entropy; a number rather than a 64-bit integer, which
    // QML's tooling cannot type: every 32-bit seed is exact in it), `continuing` the round kept in
    // progress instead, or `watchedLog`, a kept round's log to watch rather than play: its actions
    // are taken as they were, on records of its own, and nothing is counted or written.
    Q_INVOKABLE void startAfterFirstFrame(QQuickItem* view, double seed, bool continuing, const QString& watchedLog);

    // The pause button: pauses between turns (while watching, whenever the round waits); a pause
    // asked for while the last planning action's events dispatch waits for them.
    Q_INVOKABLE void pause();
    // The back request: resumes while paused, leaves after the round ended (`leaveRequested`),
    // otherwise pauses (which only takes while idle).
    Q_INVOKABLE void back();
    // The pause dialog: resume, or abandon the round (resume, then lose).
    Q_INVOKABLE void resume();
    Q_INVOKABLE void abandon();
    // The pause dialog's "Save and Quit": the round is kept to be continued and the route returns
    // to the menu. Stays in the round when the round cannot be written.
    Q_INVOKABLE void saveAndQuit();
    // The pause dialog while watching: back to the menu.
    Q_INVOKABLE void stopWatching();

    MetaState metaState() const { return metaState_; }
    bool watching() const { return !watchedLog_.isEmpty(); }
    bool running() const { return turns_.running(); }
    bool canPause() const { return canPause_; }
    double roundSeed() const { return roundSeed_; }
    RoundBoard* board() { return &board_; }
    RoundShop* shop() { return &shop_; }
    RoundInventory* inventory() { return &inventory_; }
    RoundTurns* turns() { return &turns_; }
    RoundCurrency* currency() { return &currency_; }
    RoundSelection* selection() { return &selection_; }
    RoundEventSignals* events() { return &events_; }

    // The round is made here, once the engine's services are known.
    void classBegin() override;
    void componentComplete() override {}

    const RoundServices& services() const { return *services_; }
    // The records the round reports to: the profile's, or a watched round's own.
    const StatisticsProvider& statistics() const;
    const AchievementsProvider& achievements() const;
    bool finished() const { return round_->controller.meta().finished(); }
    bool won() const { return round_->controller.meta().state() == GameMetaState::won; }
    // The best round as it stood before the finished round was merged into it.
    const std::optional<Statistics>& bestRoundBeforeEnd() const {
        return round_->controller.meta().bestRoundBeforeEnd();
    }
    // Brings every model up to the round as it is now; each notifies only what changed.
    void refresh();
    // The same, once, when the event loop comes back (the holders' notifications call this).
    void requestRefresh();

Q_SIGNALS:
    void metaStateChanged();
    void watchingChanged();
    void roundSeedChanged();
    void runningChanged();
    void canPauseChanged();
    // After every refresh, whatever it changed.
    void refreshed();
    // The round is over and the player asked to go back, or it was saved to be continued, or the
    // round kept could not be continued: the route returns to the menu. The session has stopped by
    // then: the screen may fade out on what it last showed, but nothing of the round runs or writes.
    void leaveRequested();

private:
    friend struct RoundSessionAccess;

    void startNow();
    // Stops the round for good: nothing hears it any more, its waits end, it writes nothing.
    void stop();
    // Stops, then asks the route to leave.
    void leave();
    // Rebuilds the kept round from its log, silently and at once, and plays on from there.
    void continueKeptRound();
    void leaveSoon();
    // Makes the round on these records, and listens to it.
    void makeRound(StatisticsProvider& statistics, AchievementsProvider& achievements);
    void startWatching();
    void start(Task<void> task);

    // What the models act on.
    GameProvider& game() override { return round_->controller.game(); }
    GameFocusProvider& focus() override { return round_->focus; }
    RoundSelection& selectionModel() override { return selection_; }
    AudioService& audio() override { return services_->audio; }
    bool planningOpen() const override { return round_->controller.planningOpen(); }
    bool inventoryOpen() const override { return round_->controller.inventoryOpen(); }
    void takePlanningAction(std::function<void()> action) override;
    PiecePtr piece(const QString& id) const override { return pieceViews_.find(id); }

    MetaState metaStateNow() const;
    // The piece held over the screen, if any.
    PiecePtr draggedPiece() const;
    bool forecastWanted() const;
    // The forecast replays the whole round: it is made after the frame that shows what the player
    // did, so that it never holds that frame back.
    void makeForecastAfterFrame();

    // The round and what it runs on. The screen's clock comes first, so that it is destroyed after
    // the round (and cancels its waits first).
    struct Round {
        Round(const RoundServices& services, StatisticsProvider& statistics, AchievementsProvider& achievements,
              KeptRoundProvider* kept);
        QtScheduler scheduler;
        RoundController controller;
        GameFocusProvider focus;
    };

    std::optional<RoundServices> services_;
    std::unique_ptr<Round> round_;
    double seed_ = -1;
    bool continuing_ = false;
    QString watchedLog_;
    // A watched round's own records, so that watching counts nothing.
    struct WatchRecords {
        StatisticsProvider statistics;
        AchievementsProvider achievements;
    };
    std::unique_ptr<WatchRecords> watchRecords_;
    bool started_ = false;
    bool stopped_ = false;
    bool refreshPending_ = false;
    bool forecastPending_ = false;
    // The view the round shows in, whose frames the forecast waits for.
    QPointer<QQuickItem> view_;
    QTimer startTimer_;

    MetaState metaState_ = MetaState::Initializing;
    bool canPause_ = false;
    double roundSeed_ = -1;
    PieceViews pieceViews_;
    RoundBoard board_;
    RoundShop shop_;
    RoundInventory inventory_;
    RoundTurns turns_;
    RoundCurrency currency_;
    RoundSelection selection_;
    RoundEventSignals events_;
    std::vector<Subscription> subscriptions_;
    Subscription settingsSubscription_;
    QMetaObject::Connection dragConnection_;
};

}  // namespace vorrald
