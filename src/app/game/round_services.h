#pragma once

#include <filesystem>

namespace vorrald {

class AchievementsProvider;
class AudioService;
class DragDropProvider;
class GameSettingsProvider;
class Logger;
class PlayerSaveProvider;
class StatisticsProvider;

// What a round needs from the application: the shared holders it reports to, the sounds, the
// log, the drag holder of the screen, the settings (battle speed, forecast) and where the logs of
// finished rounds are kept.
struct RoundServices {
    AudioService& audio;
    Logger& logger;
    AchievementsProvider& achievements;
    StatisticsProvider& statistics;
    PlayerSaveProvider& playerSave;
    DragDropProvider& dragDrop;
    GameSettingsProvider& settings;
    std::filesystem::path roundLogFolder;
};

}  // namespace vorrald
