/*
 * Works out the enemies' next actions by letting them act in a second, headless round. The log is
 * replayed into that round, the outcome is compared with the round on display, and a recorder then
 * listens to the copy's events while one more turn is played. The recorder credits each move and
 * hit to the piece acting at that moment.
 */
#include "forecast/enemy_forecast.h"

#include <algorithm>
#include <unordered_map>

#include "events/event_listening.h"
#include "events/events.h"
#include "keeping/round_replay.h"

namespace vorrald {

namespace {

// Follows the turn's events: what the acting enemy moves to and hits.
class ForecastRecorder final : public EventHandler<> {
public:
    // The list is filled once, here: acting_ points into forecasts_, so it must not grow while
    // events arrive.
    explicit ForecastRecorder(const Board& board) {
        for (const BoardPiecePtr& piece : board.pieces())
            if (!piece->isPlayerPiece()) {
                index_[piece.get()] = forecasts_.size();
                forecasts_.push_back({piece->coord(), {}, {}});
            }
    }

    // A piece missing from index_, such as a player's piece or an enemy that appears during the
    // turn, sets acting_ to null, so its actions are left out.
    Task<void> handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> turn) override {
        const auto found = index_.find(turn->piece.get());
        acting_ = found == index_.end() ? nullptr : &forecasts_[found->second];
        actingPiece_ = turn->piece.get();
        return {};
    }
    Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> move) override {
        if (acting_ && move->piece.get() == actingPiece_) acting_->walk.push_back(move->coord);
        return {};
    }
    Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> damage) override {
        if (damage->source.get() == actingPiece_) strike(damage->target);
        return {};
    }
    Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> effect) override {
        if (effect->source.get() == actingPiece_) strike(effect->target);
        return {};
    }

    // Must be the last call: erasing shifts the entries, which leaves index_ and acting_ stale.
    std::vector<EnemyForecast> result() && {
        std::erase_if(forecasts_, [](const EnemyForecast& f) { return f.walk.empty() && f.strikes.empty(); });
        return std::move(forecasts_);
    }

private:
    void strike(const PiecePtr& target) {
        // Before any piece acts, actingPiece_ is null as well and matches a hit without a source;
        // this test drops it.
        if (!acting_) return;
        const BoardPiece* onBoard = target ? target->asBoardPiece() : nullptr;
        if (!onBoard) return;
        // A tile is kept once, at its first strike: hits on A, B and A again give A, B.
        if (std::ranges::find(acting_->strikes, onBoard->coord()) == acting_->strikes.end())
            acting_->strikes.push_back(onBoard->coord());
    }

    std::vector<EnemyForecast> forecasts_;
    std::unordered_map<const Piece*, std::size_t> index_;
    EnemyForecast* acting_ = nullptr;
    const Piece* actingPiece_ = nullptr;
};

// The same pieces on the same tiles with the same health, the same pawns and turn.
bool standsAs(const GameState& copy, const GameState& round) {
    const auto& a = copy.board.pieces();
    const auto& b = round.board.pieces();
    // Sizes are compared first because the loop reads both lists by one index.
    if (copy.pawns != round.pawns || copy.turnIndex != round.turnIndex || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i]->data != b[i]->data || a[i]->coord() != b[i]->coord() || a[i]->hp != b[i]->hp) return false;
    return true;
}

}  // namespace

std::vector<EnemyForecast> forecastEnemies(const ActionLog& log, const GameState& shown, Logger& logger) {
    HeadlessWorld world(logger);
    HeadlessRound round(world);
    try {
        replayRound(round, log);
    } catch (const ReplayError& error) {
        logger.log(LogLevel::info, std::string("no forecast: ") + error.what(), "EnemyForecast");
        return {};
    }
    if (round.meta().finished() || !round.game().state().isPlanning) return {};
    if (!standsAs(round.game().state(), shown)) {
        logger.log(LogLevel::info, "no forecast: the round was changed outside the player's actions", "EnemyForecast");
        return {};
    }
    // Created and subscribed after the replay, so it lists the enemies standing now and hears
    // nothing of earlier turns. Being declared before the subscription, it also outlives it.
    ForecastRecorder recorder(round.game().state().board);
    const Subscription following = handEventsTo(round.game().gameEventStream(), recorder, logger, "EnemyForecast");
    round.playTurn();
    return std::move(recorder).result();
}

}  // namespace vorrald
