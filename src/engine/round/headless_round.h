#pragma once

#include <cstdint>
#include <memory>

#include "async/battle_speed_scheduler.h"
#include "async/virtual_scheduler.h"
#include "audio/audio_player.h"
#include "audio/audio_service.h"
#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"
#include "round/game_meta_provider.h"
#include "round/game_provider.h"
#include "util/logger.h"

namespace vorrald {

// What lives as long as the application would, for rounds played without a screen (the
// simulator, replays, the forecast): the clock, the log, silent audio, and the statistics and
// achievements that every round reports to.
class HeadlessWorld {
public:
    explicit HeadlessWorld(Logger& logger);

    VirtualScheduler scheduler;
    // The rounds' waits go through the battle speed, as on screen.
    BattleSpeedScheduler pace{scheduler};
    Logger& logger;
    SilentAudioPlayerFactory silence;
    AudioService audio;
    StatisticsProvider statistics;
    AchievementsProvider achievements;
};

// One round, wired as the game screen wires it, played on the world's virtual clock with its
// sounds muted.
class HeadlessRound {
public:
    explicit HeadlessRound(HeadlessWorld& world);
    ~HeadlessRound();

    // Starts the round with this seed and waits until it is ready.
    void start(std::uint32_t seed);
    HeadlessWorld& world() { return world_; }
    // Lets every dispatch in flight run to its end.
    void settle() { world_.scheduler.runUntilIdle(); }
    // Plays one whole turn.
    void playTurn();

    GameProvider& game() { return game_; }
    GameMetaProvider& meta() { return meta_; }
    std::uint64_t eventsHandled() const { return game_.handledEvents(); }

private:
    HeadlessWorld& world_;
    GameMetaProvider meta_;
    GameProvider game_;
};

}  // namespace vorrald
