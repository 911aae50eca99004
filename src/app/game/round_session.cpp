#include "game/round_session.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <limits>
#include <sstream>

#include "async/detached.h"
#include "audio/audio_service.h"
#include "game/changed_value.h"
#include "platform/freed_memory.h"
#include "profile/game_settings.h"
#include "providers/drag_drop_provider.h"
#include "keeping/kept_round_logs.h"
#include "keeping/kept_round_provider.h"
#include "util/file_io.h"
#include "view_services.h"

namespace vorrald {

namespace {

constexpr const char* logSource = "RoundSession";

}  // namespace

RoundSession::Round::Round(const RoundServices& services, StatisticsProvider& statistics,
                           AchievementsProvider& achievements, KeptRoundProvider* kept)
    : controller(scheduler, services.logger, services.audio, achievements, statistics, kept),
      focus(services.logger, controller.meta(), controller.game()) {}

RoundSession::RoundSession(QObject* parent) : QObject(parent) {
    board_.setPlay(*this);
    shop_.setPlay(*this);
    inventory_.setPlay(*this);
    turns_.setPlay(*this);
    selection_.setPlay(*this);
    startTimer_.setSingleShot(true);
    startTimer_.setInterval(startDelayMs);
    connect(&startTimer_, &QTimer::timeout, this, &RoundSession::startNow);
}

void RoundSession::classBegin() {
    services_.emplace(roundServicesOf(*this));
    makeRound(services_->statistics, services_->achievements);
    settingsSubscription_ = Subscription::to(services_->settings, [this] {
        round_->controller.pace().setSpeed(battle_speed::valid(services_->settings.settings().battleSpeed));
        requestRefresh();
    });
    dragConnection_ = connect(&services_->dragDrop, &DragDropProvider::changed, this, &RoundSession::requestRefresh);
    refresh();
}

void RoundSession::makeRound(StatisticsProvider& statistics, AchievementsProvider& achievements) {
    subscriptions_.clear();
    events_.stop();
    if (round_) {
        round_->controller.stop();
        round_->scheduler.cancelWaits();
    }
    // A watched round reports to records of its own and is kept nowhere.
    const bool ownRecords = &statistics != &services_->statistics;
    round_ =
        std::make_unique<Round>(*services_, statistics, achievements, ownRecords ? nullptr : &services_->keptRound);
    RoundController& controller = round_->controller;
    events_.listen(controller.game().gameEventStream(), services_->logger);
    for (BaseProvider* holder :
         std::initializer_list<BaseProvider*>{&controller, &controller.meta(), &controller.game(), &round_->focus})
        subscriptions_.push_back(Subscription::to(*holder, [this] { requestRefresh(); }));
    controller.pace().setSpeed(battle_speed::valid(services_->settings.settings().battleSpeed));
}

const StatisticsProvider& RoundSession::statistics() const {
    return watchRecords_ ? watchRecords_->statistics : services_->statistics;
}

const AchievementsProvider& RoundSession::achievements() const {
    return watchRecords_ ? watchRecords_->achievements : services_->achievements;
}

RoundSession::~RoundSession() {
    stop();
    // Before the records a watched round reports to.
    round_.reset();
    returnFreedMemorySoon();
}

void RoundSession::stop() {
    if (stopped_) return;
    stopped_ = true;
    // Nothing may hear the round while it unwinds; then its waits end.
    disconnect(dragConnection_);
    subscriptions_.clear();
    settingsSubscription_.reset();
    events_.stop();
    startTimer_.stop();
    if (!round_) return;
    round_->controller.stop();
    round_->scheduler.cancelWaits();
}

void RoundSession::leave() {
    // Stopped before the route goes: the next visit may start while this one's page still fades.
    stop();
    Q_EMIT leaveRequested();
}

void RoundSession::startAfterFirstFrame(QQuickItem* view, double seed, bool continuing, const QString& watchedLog) {
    if (started_ || stopped_ || view_) return;
    seed_ = seed;
    continuing_ = continuing;
    watchedLog_ = watchedLog;
    if (watching()) Q_EMIT watchingChanged();
    // A round continued was started long ago: it shows as soon as it can.
    view_ = view;
    if (continuing_ && !watching()) {
        startNow();
        return;
    }
    auto whenShown = [this](QQuickWindow* window) {
        // The window signals frames from its render thread: queue the start on this one.
        if (window)
            connect(window, &QQuickWindow::frameSwapped, &startTimer_, qOverload<>(&QTimer::start),
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    };
    if (view->window()) whenShown(view->window());
    else connect(view, &QQuickItem::windowChanged, this, whenShown);
}

void RoundSession::startNow() {
    startTimer_.stop();
    if (started_ || stopped_) return;
    started_ = true;
    if (watching()) {
        startWatching();
        return;
    }
    if (continuing_ && services_->keptRound.keptRound()) {
        continueKeptRound();
        return;
    }
    std::optional<std::uint32_t> seed;
    if (seed_ >= 0 && seed_ <= double(std::numeric_limits<std::uint32_t>::max())) seed = static_cast<std::uint32_t>(seed_);
    start(round_->controller.play(seed));
}

void RoundSession::continueKeptRound() {
    RoundController& controller = round_->controller;
    // The past plays without flashes.
    events_.stop();
    QElapsedTimer rebuilding;
    rebuilding.start();
    if (!controller.continueKept()) {
        started_ = false;
        leaveSoon();
        return;
    }
    events_.listen(controller.game().gameEventStream(), services_->logger);
    services_->logger.log(LogLevel::info,
                          "round continued at event " + std::to_string(controller.game().handledEvents()) +
                              ", rebuilt in " + std::to_string(rebuilding.elapsed()) + " ms",
                          logSource);
}

void RoundSession::startWatching() {
    ActionLog log;
    try {
        std::istringstream text(readWholeFile(watchedLog_.toStdString(), kept_round_logs::maxLogBytes));
        log = readActionLog(text);
    } catch (const std::exception& error) {
        services_->logger.log(LogLevel::warning, std::string("cannot watch the round: ") + error.what(), logSource);
        leaveSoon();
        return;
    }
    watchRecords_ = std::make_unique<WatchRecords>();
    makeRound(watchRecords_->statistics, watchRecords_->achievements);
    start(round_->controller.watch(std::move(log)));
}

void RoundSession::stopWatching() {
    if (watching()) leave();
}

void RoundSession::leaveSoon() {
    // Not from inside the start: leaving destroys this session.
    QMetaObject::invokeMethod(this, &RoundSession::leave, Qt::QueuedConnection);
}

void RoundSession::start(Task<void> task) { startDetached(std::move(task), services_->logger, logSource); }

// --- Actions -------------------------------------------------------------------------------------

void RoundSession::takePlanningAction(std::function<void()> action) {
    round_->controller.takePlanningAction(std::move(action));
}

void RoundSession::pause() { round_->controller.pause(); }

void RoundSession::back() {
    if (stopped_) return;
    services_->logger.log(LogLevel::debug, toString(round_->controller.meta().state()), logSource);
    if (round_->controller.back()) leave();
}

void RoundSession::resume() { round_->controller.resume(); }

void RoundSession::abandon() { round_->controller.abandon(); }

void RoundSession::saveAndQuit() {
    // Written once more now: a round that cannot be kept is not left (the failure says so).
    if (!round_->controller.keep()) return;
    // Leaving sets the round's counts aside at once: the menu shows the records without it.
    leave();
}

// --- What the views read -------------------------------------------------------------------------

RoundSession::MetaState RoundSession::metaStateNow() const {
    switch (round_->controller.meta().state()) {
        case GameMetaState::initializing: return MetaState::Initializing;
        case GameMetaState::idle: return MetaState::Idle;
        case GameMetaState::running: return MetaState::Running;
        case GameMetaState::paused: return MetaState::Paused;
        case GameMetaState::won: return MetaState::Won;
        case GameMetaState::lost: return MetaState::Lost;
    }
    return MetaState::Initializing;
}

PiecePtr RoundSession::draggedPiece() const {
    const DragDropProvider& drag = services_->dragDrop;
    return drag.isDragging() ? piece(drag.pieceId()) : nullptr;
}

void RoundSession::requestRefresh() {
    // A turn notifies many times between two frames: the views need the round only as it is once
    // the event loop comes back.
    if (refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            // A stopped round shows as it last stood while its page fades.
            if (!stopped_) refresh();
        },
        Qt::QueuedConnection);
}

bool RoundSession::forecastWanted() const { return planningOpen() && services_->settings.settings().enemyForecast; }

void RoundSession::makeForecastAfterFrame() {
    if (forecastPending_) return;
    forecastPending_ = true;
    const auto make = [this] {
        forecastPending_ = false;
        if (stopped_) return;
        // Made on a settled round only; kept meanwhile, so that a purchase does not blink it.
        if (round_->controller.meta().state() == GameMetaState::idle || !forecastWanted())
            board_.syncForecast(round_->controller.game(), forecastWanted(), services_->logger);
    };
    QQuickWindow* window = view_ ? view_->window() : nullptr;
    if (!window) {
        QMetaObject::invokeMethod(this, make, Qt::QueuedConnection);
        return;
    }
    // The window signals frames from its render thread: the forecast is made on this one.
    connect(window, &QQuickWindow::frameSwapped, this, make,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->update();
}

void RoundSession::refresh() {
    const GameState& state = round_->controller.game().state();
    const bool planning = planningOpen();
    const PiecePtr dragged = draggedPiece();
    const bool pauseChange = assignChanged(canPause_, round_->controller.canPause());
    const bool running =
        round_->controller.meta().state() == GameMetaState::running && !round_->controller.game().planningOpen();
    const bool runningChange = running != turns_.running();
    board_.sync(round_->controller.game(), round_->focus, dragged != nullptr, pieceViews_);
    if (!forecastWanted())
        board_.syncForecast(round_->controller.game(), false, services_->logger);
    else if (round_->controller.meta().state() == GameMetaState::idle && board_.forecastOutdated(round_->controller.game()))
        makeForecastAfterFrame();
    const PiecePtr selected = round_->focus.selectedPiece();
    shop_.sync(round_->controller.game(), planning,
               selected && !dragged ? QString::fromStdString(selected->id()) : QString(), pieceViews_);
    inventory_.sync(round_->controller.game(), inventoryOpen(), dragged, pieceViews_);
    turns_.sync(state, round_->focus, pieceViews_);
    currency_.sync(state.pawns);
    selection_.sync(round_->focus, pieceViews_);
    pieceViews_.sweep();
    if (assignChanged(roundSeed_,
                      started_ && state.hasRandomStreams() ? double(round_->controller.game().actionLog().seed) : -1.0))
        Q_EMIT roundSeedChanged();
    // Last, so that a view that follows the meta state finds the models already as it stands.
    turns_.syncPhase(planning, running);
    if (pauseChange) Q_EMIT canPauseChanged();
    if (runningChange) Q_EMIT runningChanged();
    if (assignChanged(metaState_, metaStateNow())) Q_EMIT metaStateChanged();
    Q_EMIT refreshed();
}

}  // namespace vorrald
