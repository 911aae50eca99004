#pragma once

#include <cstdint>
#include <memory>

#include "async/virtual_scheduler.h"
#include "audio/audio_player.h"
#include "audio/audio_service.h"
#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"
#include "round/game_meta_provider.h"
#include "round/game_provider.h"
#include "util/logger.h"

namespace vorrald::sim {

// What lives as long as the application would: the clock, the log, silent audio, and the
// profile's statistics and achievements that every round reports to.
class SimWorld {
public:
    explicit SimWorld(Logger& logger);

    VirtualScheduler scheduler;
    Logger& logger;
    SilentAudioPlayerFactory silence;
    AudioService audio;
    StatisticsProvider statistics;
    AchievementsProvider achievements;
};

// One round, wired as the game screen wires it, played on the world's virtual clock.
class RoundSession {
public:
    explicit RoundSession(SimWorld& world);
    ~RoundSession();

    // Starts the round with this seed and waits until it is ready.
    void start(std::uint32_t seed);
    // Lets every dispatch in flight run to its end.
    void settle() { world_.scheduler.runUntilIdle(); }
    // Plays one whole turn.
    void playTurn();

    GameProvider& game() { return game_; }
    GameMetaProvider& meta() { return meta_; }
    std::uint64_t eventsHandled() const { return events_; }

private:
    SimWorld& world_;
    GameMetaProvider meta_;
    GameProvider game_;
    std::uint64_t events_ = 0;
};

}  // namespace vorrald::sim
