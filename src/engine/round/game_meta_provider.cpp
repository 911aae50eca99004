/*
 * Holds the round's state machine and runs the profile's bookkeeping at both ends of a round.
 * Ordinary transitions name the state they start from and change nothing when the round is in
 * another one. A finished round therefore stays finished, whatever the pipeline reports
 * afterwards.
 */
#include "round/game_meta_provider.h"

#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"

namespace vorrald {

std::string toString(GameMetaState state) {
    switch (state) {
        case GameMetaState::initializing: return "GameMetaState.initializing";
        case GameMetaState::idle: return "GameMetaState.idle";
        case GameMetaState::running: return "GameMetaState.running";
        case GameMetaState::paused: return "GameMetaState.paused";
        case GameMetaState::won: return "GameMetaState.won";
        case GameMetaState::lost: return "GameMetaState.lost";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "GameMetaState.?";
}

void GameMetaProvider::moveFrom(GameMetaState from, GameMetaState to) {
    // When the dispatch that won the round settles, setIdle expects `running`, finds `won` and
    // leaves it.
    if (state_ == from) state_ = to;
    notifyListeners();
}

void GameMetaProvider::begin() {
    achievements_.clearRoundGameEvents();
    achievements_.markAllAchievementsAsSeen();
    statistics_.clearRoundStatistics();
    moveFrom(GameMetaState::initializing, GameMetaState::idle);
}

void GameMetaProvider::setRunning() { moveFrom(GameMetaState::idle, GameMetaState::running); }
void GameMetaProvider::setIdle() { moveFrom(GameMetaState::running, GameMetaState::idle); }
// Pausing works only from `idle`, so a pause asked for while events play has no effect.
void GameMetaProvider::pause() { moveFrom(GameMetaState::idle, GameMetaState::paused); }
void GameMetaProvider::unpause() { moveFrom(GameMetaState::paused, GameMetaState::idle); }

void GameMetaProvider::finish(GameMetaState result) {
    AchievementsProvider& progress = achievements_;
    StatisticsProvider& counters = statistics_;
    state_ = result;
    notifyListeners();
    progress.updateRoundAchievementsProgress();
    counters.incrementRoundsPlayed();
    if (result == GameMetaState::won) counters.incrementRoundsWon();
    counters.settleRound();
    // Must come before the merge, after which this round could be compared with itself.
    bestRoundBeforeEnd_ = counters.bestRoundStatistics();
    counters.mergeIntoBestRoundStatistics();
    // Listeners were first told before the bookkeeping ran; this lets them read the updated
    // counters and bestRoundBeforeEnd.
    notifyListeners();
}

void GameMetaProvider::win() { finish(GameMetaState::won); }
void GameMetaProvider::lose() { finish(GameMetaState::lost); }

}  // namespace vorrald
