#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "async/scheduler.h"
#include "async/task.h"
#include "events/event_dispatcher.h"
#include "events/event_handler.h"
#include "events/event_handler_sequence.h"
#include "keeping/action_log.h"
#include "keeping/round_keeping.h"
#include "model/game_state.h"
#include "reactions/round_sounds.h"
#include "reactions/round_statistics.h"
#include "round/event_pipeline.h"
#include "rules/follow_up_rules.h"
#include "rules/game_event_handler_service.h"
#include "rules/move_cache.h"
#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

class AchievementsProvider;
class AudioService;
class GameMetaProvider;
class StatisticsProvider;

// One round: owns its state and its dispatch pipeline, turns player actions into events after
// checking that they are allowed, runs the turn (every piece in queue order, then the end of the
// turn and the verdict on the round), and keeps the cache of every board piece's moves. Applied
// events also reach the round's sounds, its statistics and the follow-up rules (see `reactions_`).
class GameProvider final : public BaseProvider, private EventHandler<>, private PipelineOwner, private EventDispatcher {
public:
    static constexpr Duration pieceTurnPause{300};
    static constexpr Duration endOfTurnPause{200};

    // The meta state is the round's own; the achievements and statistics are the profile's, which
    // every round reports to.
    GameProvider(Scheduler& scheduler, Logger& logger, AudioService& audio, GameMetaProvider& meta,
                 AchievementsProvider& achievements, StatisticsProvider& statistics);
    ~GameProvider() override;

    // Starts the round and completes once the first shop has been rolled. The round seed is drawn
    // from entropy unless one is given (tests and the simulator replay rounds by seed).
    Task<void> initialize(std::optional<std::uint32_t> roundSeed = std::nullopt);
    // Closes the event stream and forgets the listeners.
    void dispose();

    // Player actions. Each fails with an error naming the reason, doing nothing, when its predicate
    // is false or the round is paused or over; each but `abandon` starts its dispatch and returns at once. A
    // round log is outside input, so nothing here trusts the screen's own checks.
    void beginTurn();
    void placePiece(Coord coord, const PiecePtr& piece);
    void addPieceToInventory(int slot, const PiecePtr& piece);
    void upgradeShop();
    void upgradeInventory();
    void rerollShop();
    void moveKing(Coord coord);
    // The player gives the round up: it is lost at once.
    void abandon();

    // Predicates: pure reads of the state.
    bool canBeginTurn() const;
    bool canMoveKing(Coord coord) const;
    bool canBuyPiece(int slot) const;
    bool canPlacePiece(Coord coord, const PiecePtr& piece) const;
    bool canAddPieceToInventory(int slot, const PiecePtr& piece) const;
    bool canUpgradeShop() const;
    bool canUpgradeInventory() const;
    bool canRerollShop() const;

    // The round takes the player's actions: it is neither paused nor over.
    bool acceptsActions() const;
    // Between turns, and no turn asked for yet, in a round that takes actions: when the shop,
    // placements and the King are open (also while a planning action's own events still dispatch).
    bool planningOpen() const { return state_.isPlanning && !turnAsked_ && acceptsActions(); }

    // Queries.
    const std::vector<Move>& getMovesOf(const BoardPiecePtr& piece) const;
    // Free tiles the King's Movement reaches while he may still move this planning phase, in the
    // order of his moves; empty when he may not move.
    std::vector<Coord> kingTargets() const;
    // Free tiles that some board piece's Spawn move reaches, in board order, without repeats.
    std::vector<Coord> getPiecePlacementCoords() const;
    Broadcast<EventPtr>& gameEventStream() { return pipeline_.gameEventStream(); }

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    // Dispatches started and not yet completed.
    int inFlight() const { return pipeline_.inFlight(); }
    // The round's seed and every action taken so far: enough to play the round again.
    const ActionLog& actionLog() const { return actionLog_; }
    // Events handled since the round began.
    std::uint64_t handledEvents() const { return handledEvents_; }

    // Where the round reports its log after every action and every turn, and when it ends; none
    // keeps nothing.
    void keepWith(RoundKeeping* keeping) { keeping_ = keeping; }
    // Silences the round's sounds (a round rebuilt from its log plays its past without them).
    void setMuted(bool muted) { sounds_.setMuted(muted); }

    // Brings the move cache up to date with the board as it is now.
    void updatePieceMoves();

    // Sends any event through the round's pipeline, bypassing the action checks: for tools and
    // tests that set up a situation. Screens use the actions.
    Task<EventPtr> dispatchEvent(EventPtr event) { return pipeline_.dispatch(std::move(event)); }

private:
    // Calls the reactions below as the first part of `reactions_`.
    template <class...>
    friend class EventHandlerSequence;

    // The round's own reactions to applied events: the turn's flow, the move cache, the verdict.
    Task<void> handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent> event) override;
    Task<void> handleTurnEvent(std::shared_ptr<TurnEvent> event) override;
    Task<void> handleExecuteNextPieceTurnEvent(std::shared_ptr<ExecuteNextPieceTurnEvent> event) override;
    Task<void> handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> event) override;
    Task<void> handleEndTurnEvent(std::shared_ptr<EndTurnEvent> event) override;
    Task<void> handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent> event) override;
    Task<void> handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent> event) override;
    Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> event) override;
    Task<void> handleGameWinEvent(std::shared_ptr<GameWinEvent> event) override;
    Task<void> handleGameLoseEvent(std::shared_ptr<GameLoseEvent> event) override;

    // What the pipeline reports.
    void dispatchesBegan() override;
    void dispatchesSettled() override;
    void pipelineChanged() override;
    Task<void> recordHandledEvent(EventPtr event) override;

    void require(bool allowed, const char* action, const std::string& why = {}) const;
    void decideRound(int endedTurnIndex);
    // Where the round's own reactions and the follow-up rules send their events.
    Task<EventPtr> dispatch(EventPtr event) override { return pipeline_.dispatch(std::move(event)); }
    void record(RoundAction action);
    void finish(bool won);

    Scheduler& scheduler_;
    Logger& logger_;
    GameMetaProvider& meta_;
    AchievementsProvider& achievements_;
    StatisticsProvider& statistics_;
    GameState state_;
    GameEventHandlerService stateHandler_;
    RoundSounds sounds_;
    RoundStatistics statisticsCounts_;
    FollowUpRules followUps_;
    // What an applied event reaches after the state handler, in this order: the round's own
    // reactions (so the move cache and the verdict see the event's outcome first), its sounds, its
    // statistics, and last the follow-up rules, whose dispatches must see everything before them.
    EventHandlerSequence<GameProvider, RoundSounds, RoundStatistics, FollowUpRules> reactions_;
    EventPipeline pipeline_;
    // The schedule entry of the turn that is ending, read before the end of turn advances it.
    int endingTurnIndex_ = 0;
    // A turn was asked for and its begin event is not yet applied: a second request is refused.
    bool turnAsked_ = false;
    ActionLog actionLog_;
    RoundKeeping* keeping_ = nullptr;
    std::uint64_t handledEvents_ = 0;
    MoveCache moveCache_;
    // Updates of the move cache that changed something.
    std::uint64_t moveUpdates_ = 0;
    // The placement tiles, and the board version and move cache update they were found at.
    const std::vector<Coord>& placements() const;
    mutable std::vector<Coord> placements_;
    mutable std::optional<std::pair<std::uint64_t, std::uint64_t>> placementsFrom_;
};

}  // namespace vorrald
