#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "async/battle_speed_scheduler.h"
#include "async/catch_up_scheduler.h"
#include "async/task.h"
#include "keeping/action_log.h"
#include "round/game_meta_provider.h"
#include "round/game_provider.h"
#include "util/base_provider.h"
#include "util/subscription.h"

namespace vorrald {

class KeptRoundProvider;

// One visit's round and the rules of its life, whatever shows it: the round (its meta state and
// its game) on a clock that the battle speed paces and that catches up at once while a kept round
// is rebuilt; a new round, a kept one continued or a kept log watched; the planning actions that
// wait while the last one's events dispatch; pausing, resuming, giving up and keeping the round;
// and when the round is set aside or recorded as ended. Notifies when waiting actions have been
// taken, refused ones included, so that whatever shows the round looks at it again.
class RoundController final : public BaseProvider {
public:
    // The records the round reports to; `kept`, where a round played is kept (none keeps nothing).
    RoundController(Scheduler& screen, Logger& logger, AudioService& audio, AchievementsProvider& achievements,
                    StatisticsProvider& statistics, KeptRoundProvider* kept);
    ~RoundController() override;

    GameMetaProvider& meta() { return meta_; }
    const GameMetaProvider& meta() const { return meta_; }
    GameProvider& game() { return game_; }
    const GameProvider& game() const { return game_; }
    BattleSpeedScheduler& pace() { return pace_; }
    // The virtual clock a kept round is rebuilt on.
    VirtualScheduler& catchUpClock() { return clock_.catchUpClock(); }

    // How the visit begins, once. A new round on `seed` (none draws one), kept as it is played.
    Task<void> play(std::optional<std::uint32_t> seed);
    // The kept round, rebuilt silently and at once from its log, and played on from there. False,
    // with the kept round set aside and its counts with it, when the rules refuse the log.
    bool continueKept();
    // A kept log played again, each action taken as it was, with each planning phase passing after
    // a second at 1x: nothing is kept. The round must report to records of its own.
    Task<void> watch(ActionLog log);

    bool watching() const { return watching_; }
    bool started() const { return started_; }
    // The player's planning gestures take: a round played, begun, between turns and not paused.
    bool planningOpen() const;
    // The inventory takes the player's gestures, during turns too: a round played, not paused or over.
    bool inventoryOpen() const;
    // The pause button answers: while planning is open, or a watched round waits.
    bool canPause() const;

    // A planning action is taken at once when the round is idle; while the last one's events
    // dispatch it waits for them, and so does every action asked for after it, in order. Each checks
    // again when taken, so one the round no longer allows (the pawns ran out) is dropped.
    void takePlanningAction(std::function<void()> action);
    // Pauses between turns (a watched round, whenever it waits); asked for while the last planning
    // action's events dispatch, it waits for them.
    void pause();
    // The back request: resumes while paused, otherwise pauses (which only takes while idle). True
    // when the round is over: the visit may leave.
    bool back();
    void resume();
    // Gives the paused round up: it is lost at once.
    void abandon();
    // Keeps the paused round to be continued later; false when it could not be written (the kept
    // round's write error says why).
    bool keep();
    // Ends the visit: nothing is kept or taken any more. A round played and left unfinished has its
    // counts set aside, as they come back when it is continued. The screen's clock must cancel its
    // waits afterwards.
    void stop();

private:
    // A wait that ends at the round's next notification, resumed from the clock's queue rather than
    // from inside the notification; `stop` ends it at once, with `WaitCancelled`.
    auto nextChange() {
        struct Awaiter {
            RoundController& controller;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> waiting) { controller.changeWaiter_ = waiting; }
            void await_resume() const {
                if (controller.stopped_ || controller.pace_.isCancelled()) throw WaitCancelled{};
            }
        };
        return Awaiter{*this};
    }
    void roundChanged();
    Task<void> takeWaitingActionsSoon();
    void takeWaitingActions();
    // A watched action waits for the event it was taken at and for its planning phase to settle.
    bool readyFor(const RoundAction& action) const;

    CatchUpScheduler clock_;
    BattleSpeedScheduler pace_{clock_};
    Logger& logger_;
    StatisticsProvider& statistics_;
    KeptRoundProvider* kept_;
    GameMetaProvider meta_;
    GameProvider game_;
    std::vector<Subscription> subscriptions_;
    std::deque<std::function<void()>> waitingActions_;
    bool takingSoon_ = false;
    std::coroutine_handle<> changeWaiter_;
    bool watching_ = false;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace vorrald
