#include "round/round_controller.h"

#include <stdexcept>
#include <utility>

#include "async/detached.h"
#include "keeping/kept_round_provider.h"
#include "keeping/round_replay.h"
#include "profile/statistics_provider.h"

namespace vorrald {

namespace {
constexpr const char* logSource = "RoundController";
}  // namespace

RoundController::RoundController(Scheduler& screen, Logger& logger, AudioService& audio,
                                 AchievementsProvider& achievements, StatisticsProvider& statistics,
                                 KeptRoundProvider* kept)
    : clock_(screen), logger_(logger), statistics_(statistics), kept_(kept), meta_(achievements, statistics),
      game_(pace_, logger, audio, meta_, achievements, statistics) {
    subscriptions_.push_back(Subscription::to(meta_, [this] { roundChanged(); }));
    subscriptions_.push_back(Subscription::to(game_, [this] { roundChanged(); }));
}

RoundController::~RoundController() { stop(); }

Task<void> RoundController::play(std::optional<std::uint32_t> seed) {
    started_ = true;
    game_.keepWith(kept_);
    return game_.initialize(seed);
}

bool RoundController::continueKept() {
    if (!kept_ || !kept_->keptRound()) return false;
    started_ = true;
    const ActionLog log = *kept_->keptRound();
    // The past plays on a virtual clock, without sounds or writes of the log it comes from.
    clock_.setCatchingUp(true);
    game_.setMuted(true);
    try {
        rebuildRound(game_, clock_.catchUpClock(), log, logger_);
    } catch (const ReplayError& refused) {
        clock_.catchUpClock().cancelWaits();
        statistics_.setRoundAside();
        kept_->setAside(refused.what());
        started_ = false;
        return false;
    }
    clock_.setCatchingUp(false);
    game_.setMuted(false);
    // Its last turn may have ended it: then it is recorded now, and only now.
    if (meta_.finished())
        kept_->roundEnded(game_.actionLog());
    else
        game_.keepWith(kept_);
    return true;
}

bool RoundController::readyFor(const RoundAction& action) const {
    const std::uint64_t handled = game_.handledEvents();
    if (handled < action.atEvent || meta_.state() == GameMetaState::paused) return false;
    // A planning action waits for the dispatch of the one before it.
    return !(handled == action.atEvent && game_.inFlight() > 0 && game_.state().isPlanning);
}

Task<void> RoundController::watch(ActionLog log) {
    // How long the player's actions and the planning phase show; the battle speed shortens both.
    constexpr Duration actionPause{300};
    constexpr Duration planningPhase{1000};
    watching_ = true;
    started_ = true;
    co_await game_.initialize(log.seed);
    Duration planned{0};
    for (const RoundAction& action : log.actions) {
        // A planning action waits for its planning phase, one taken during a turn for its event.
        while (!meta_.finished() && !readyFor(action)) co_await nextChange();
        if (meta_.finished()) break;
        if (game_.state().isPlanning && game_.inFlight() == 0) {
            const bool begins = action.kind == RoundAction::Kind::beginTurn;
            const Duration pause = begins ? std::max(planningPhase - planned, Duration{0}) : actionPause;
            co_await pace_.sleep(pause);
            while (meta_.state() == GameMetaState::paused) co_await nextChange();
            planned = begins ? Duration{0} : planned + pause;
        }
        try {
            takeLoggedAction(game_, action);
        } catch (const std::logic_error& refused) {
            logger_.log(LogLevel::warning, std::string("the watched round went otherwise: ") + refused.what(),
                        logSource);
            co_return;
        }
    }
}

bool RoundController::planningOpen() const {
    return !watching_ && meta_.state() != GameMetaState::initializing && game_.planningOpen();
}

bool RoundController::inventoryOpen() const { return !watching_ && game_.acceptsActions(); }

bool RoundController::canPause() const { return planningOpen() || (watching_ && meta_.state() == GameMetaState::idle); }

void RoundController::takePlanningAction(std::function<void()> action) {
    if (stopped_) return;
    if (meta_.state() == GameMetaState::idle && waitingActions_.empty()) {
        action();
        return;
    }
    waitingActions_.push_back(std::move(action));
}

void RoundController::roundChanged() {
    if (changeWaiter_) pace_.resumeSoon(std::exchange(changeWaiter_, {}));
    // Not from inside the dispatch that settles: the actions start dispatches of their own.
    if (!waitingActions_.empty() && meta_.state() == GameMetaState::idle && !takingSoon_) {
        takingSoon_ = true;
        startDetached(takeWaitingActionsSoon(), logger_, logSource);
    }
}

Task<void> RoundController::takeWaitingActionsSoon() {
    co_await pace_.sleep(Duration{0});
    takingSoon_ = false;
    takeWaitingActions();
}

void RoundController::takeWaitingActions() {
    while (!waitingActions_.empty() && meta_.state() == GameMetaState::idle) {
        const std::function<void()> action = std::move(waitingActions_.front());
        waitingActions_.pop_front();
        action();
    }
    // Refused ones changed nothing, and said nothing: whatever shows the round looks again.
    notifyListeners();
}

void RoundController::pause() {
    if (watching_ && meta_.state() == GameMetaState::idle) meta_.pause();
    if (!planningOpen()) return;
    takePlanningAction([this] {
        if (meta_.state() == GameMetaState::idle) meta_.pause();
    });
}

bool RoundController::back() {
    if (meta_.state() == GameMetaState::paused)
        meta_.unpause();
    else if (meta_.finished())
        return true;
    else
        meta_.pause();
    return false;
}

void RoundController::resume() {
    if (meta_.state() == GameMetaState::paused) meta_.unpause();
}

void RoundController::abandon() {
    if (watching_ || meta_.state() != GameMetaState::paused) return;
    meta_.unpause();
    game_.abandon();
}

bool RoundController::keep() {
    if (watching_ || !kept_ || meta_.state() != GameMetaState::paused) return false;
    return kept_->keep(game_.actionLog());
}

void RoundController::stop() {
    if (stopped_) return;
    stopped_ = true;
    // Nothing may hear the round while it unwinds; then its waits end.
    subscriptions_.clear();
    waitingActions_.clear();
    game_.keepWith(nullptr);
    game_.dispose();
    clock_.catchUpClock().cancelWaits();
    // A watch waiting for the round unwinds now, while what it refers to is still there.
    if (changeWaiter_) std::exchange(changeWaiter_, {}).resume();
    // A round left unfinished is kept on disk: what it counted is counted again when it is continued.
    if (started_ && !watching_ && !meta_.finished()) statistics_.setRoundAside();
}

}  // namespace vorrald
