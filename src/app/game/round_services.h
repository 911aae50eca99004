#pragma once

namespace vorrald {

class AchievementsProvider;
class AudioService;
class DragDropProvider;
class GameSettingsProvider;
class KeptRoundProvider;
class Logger;
class StatisticsProvider;

// What a round needs from the application: the shared holders it reports to, the sounds, the
// log, the drag holder of the screen, the settings (battle speed, forecast) and where the round is
// kept while it is played and when it ends.
struct RoundServices {
    AudioService& audio;
    Logger& logger;
    AchievementsProvider& achievements;
    StatisticsProvider& statistics;
    DragDropProvider& dragDrop;
    GameSettingsProvider& settings;
    KeptRoundProvider& keptRound;
};

}  // namespace vorrald
