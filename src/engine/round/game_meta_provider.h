#pragma once

#include <optional>
#include <string>

#include "profile/statistics.h"
#include "util/base_provider.h"

namespace vorrald {

class AchievementsProvider;
class StatisticsProvider;

enum class GameMetaState { initializing, idle, running, paused, won, lost };
std::string toString(GameMetaState state);

// The state of a round as the screens see it: loading, waiting for the player, playing events,
// paused, won or lost. Won and lost are final. Every operation notifies once when it ends,
// whether or not the state changed.
class GameMetaProvider final : public BaseProvider {
public:
    GameMetaProvider(AchievementsProvider& achievements, StatisticsProvider& statistics)
        : achievements_(achievements), statistics_(statistics) {}

    GameMetaState state() const { return state_; }
    bool finished() const { return state_ == GameMetaState::won || state_ == GameMetaState::lost; }

    // Clears the round's bookkeeping, then leaves `initializing` for `idle`.
    void begin();
    void setRunning();
    void setIdle();
    void pause();
    void unpause();
    // Final states: the screens are told at once, then the round's bookkeeping runs, once: the
    // achievements earn the round's progress, the round counts among those played (and won), and
    // it is merged into the best round.
    void win();
    void lose();
    // The best round as it stood before this round was merged into it (what the game-over rows
    // compare with); none before the round ends.
    const std::optional<Statistics>& bestRoundBeforeEnd() const { return bestRoundBeforeEnd_; }

private:
    void moveFrom(GameMetaState from, GameMetaState to);
    void finish(GameMetaState result);

    GameMetaState state_ = GameMetaState::initializing;
    std::optional<Statistics> bestRoundBeforeEnd_;
    AchievementsProvider& achievements_;
    StatisticsProvider& statistics_;
};

}  // namespace vorrald
