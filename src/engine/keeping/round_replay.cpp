/*
 * Plays a logged round again by feeding its actions to a game on a virtual clock, each at the
 * event count it was taken at. rebuildRound is the common path. replayRefusal runs it in a
 * separate headless world to test a log, while abandonLoggedRound and replayLoggedEnd run it on
 * the profile's own achievements and statistics through rebuildOnProfile. A log that does not fit
 * the rules surfaces as ReplayError, which replayRefusal turns into text and the other two pass
 * on.
 */
#include "keeping/round_replay.h"

#include <string>

#include "async/detached.h"
#include "audio/audio_player.h"
#include "audio/audio_service.h"

namespace vorrald {

namespace {

PiecePtr pieceAt(const GameState& state, PieceSource source) {
    // A negative slot becomes a huge unsigned number, so the size checks below also catch it: slot
    // -1 gives a null piece, not a read outside the vector.
    const auto slot = static_cast<std::size_t>(source.slot);
    if (source.place == PieceSource::Place::shop)
        return slot < state.shop.slots.size() ? state.shop.slots[slot] : nullptr;
    return slot < state.inventory.slots.size() ? state.inventory.slots[slot] : nullptr;
}

std::string resultText(const std::optional<RoundResult>& result) {
    if (!result) return "not over";
    return std::string(result->won ? "won" : "lost") + " with " + std::to_string(result->turnsSurvived) +
           " turns survived";
}

// Why the replayed round's end is not the one the log carries; none when it is, or when the log
// carries none.
std::optional<std::string> endRefusal(const ActionLog& log, const ActionLog& replayed) {
    // A log without a result is a round still in progress, so there is no end to compare. "Lost
    // with 4" against a replay that lost with 5, or is not over, is refused.
    if (!log.result || replayed.result == log.result) return std::nullopt;
    return "the log says the round was " + resultText(log.result) + ", but replayed it is " +
           resultText(replayed.result);
}

// Rebuilds the log's round out of sight on the profile's holders, then lets `end` end it. Throws
// ReplayError as `rebuildRound` or `end` does, having counted nothing unless the round had ended.
template <class End>
void rebuildOnProfile(const ActionLog& log, Logger& logger, AchievementsProvider& achievements,
                      StatisticsProvider& statistics, End end) {
    // Locals are destroyed in reverse order, so the game goes before the clock, audio and meta it
    // was built on.
    VirtualScheduler clock;
    SilentAudioPlayerFactory silence;
    AudioService audio(silence, logger);
    GameMetaProvider meta(achievements, statistics);
    GameProvider game(clock, logger, audio, meta, achievements, statistics);
    try {
        rebuildRound(game, clock, log, logger);
        end(game, meta);
    } catch (...) {
        // What the rebuilt part counted is not the profile's.
        statistics.setRoundAside();
        clock.cancelWaits();
        game.dispose();
        // Rethrown unchanged, so a caller that catches ReplayError still receives its text.
        throw;
    }
    clock.runUntilIdle();
    game.dispose();
}

}  // namespace

void takeLoggedAction(GameProvider& game, const RoundAction& action) {
    using Kind = RoundAction::Kind;
    switch (action.kind) {
        case Kind::beginTurn: game.beginTurn(); break;
        // The log holds only a slot, so the piece is looked up in the state as it is now. This
        // works because all earlier actions have already been replayed in order.
        case Kind::placePiece: game.placePiece(action.coord, pieceAt(game.state(), action.piece)); break;
        case Kind::addPieceToInventory:
            game.addPieceToInventory(action.slot, pieceAt(game.state(), action.piece));
            break;
        case Kind::upgradeShop: game.upgradeShop(); break;
        case Kind::upgradeInventory: game.upgradeInventory(); break;
        case Kind::rerollShop: game.rerollShop(); break;
        case Kind::moveKing: game.moveKing(action.coord); break;
        case Kind::abandon: game.abandon(); break;
    }
}

void takeLoggedActions(GameProvider& game, VirtualScheduler& clock, const ActionLog& log) {
    for (std::size_t i = 0; i < log.actions.size(); ++i) {
        const RoundAction& action = log.actions[i];
        // Steps the clock until the action's event is reached or nothing is left to run. For an
        // action at event 8, stopping at 6 means the round ended too early, and a count of 9 means
        // it is already past; both are refused below.
        while (game.handledEvents() < action.atEvent && clock.runNext()) {
        }
        const std::string which = "action " + std::to_string(i + 1);
        if (game.handledEvents() != action.atEvent)
            throw ReplayError(which + " comes at event " + std::to_string(action.atEvent) + ", but the round " +
                              (game.handledEvents() < action.atEvent ? "ends at event " : "is past it at event ") +
                              std::to_string(game.handledEvents()));
        try {
            takeLoggedAction(game, action);
        } catch (const std::logic_error& refused) {
            throw ReplayError(which + " is not allowed at event " + std::to_string(action.atEvent) + ": " +
                              refused.what());
        }
    }
}

void rebuildRound(GameProvider& game, VirtualScheduler& clock, const ActionLog& log, Logger& logger) {
    startDetached(game.initialize(log.seed), logger, "RoundReplay");
    // The game's start has to play out before the first action is taken.
    clock.runUntilIdle();
    takeLoggedActions(game, clock, log);
    // Plays out what the last action set going: when a log stops at a begin-turn, the result of
    // that turn exists only after this.
    clock.runUntilIdle();
}

void replayRound(HeadlessRound& round, const ActionLog& log) {
    rebuildRound(round.game(), round.world().scheduler, log, round.world().logger);
}

// Only ReplayError becomes a refusal; other exceptions pass to the caller, which can treat them as
// a failure unrelated to the log.
std::optional<std::string> replayRefusal(const ActionLog& log, Logger& logger) {
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    try {
        replayRound(round, log);
    } catch (const ReplayError& refused) {
        return refused.what();
    }
    return endRefusal(log, round.game().actionLog());
}

void abandonLoggedRound(const ActionLog& log, Logger& logger, AchievementsProvider& achievements,
                        StatisticsProvider& statistics, RoundKeeping& keeping) {
    rebuildOnProfile(log, logger, achievements, statistics, [&](GameProvider& game, GameMetaProvider& meta) {
        // The last logged turn may already have ended the round during the rebuild. There is then
        // nothing to give up, and that end is reported as it stands.
        if (meta.finished()) {
            keeping.roundEnded(game.actionLog());
        } else {
            // Attached only after the rebuild, so that the replayed actions are not reported as
            // new ones and written over the kept round.
            game.keepWith(&keeping);
            game.abandon();
        }
    });
}

void replayLoggedEnd(const ActionLog& log, Logger& logger, AchievementsProvider& achievements,
                     StatisticsProvider& statistics) {
    rebuildOnProfile(log, logger, achievements, statistics, [](GameProvider& game, GameMetaProvider& meta) {
        // Thrown inside the try of rebuildOnProfile, so what the unfinished round counted is put
        // aside before the error reaches the caller.
        if (!meta.finished())
            throw ReplayError("the log stops before the round ends, at event " + std::to_string(game.handledEvents()));
    });
}

}  // namespace vorrald
