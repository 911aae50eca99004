#pragma once

#include <QObject>
#include <QString>

#include "app_setup.h"
#include "audio/audio_service.h"
#include "bridges/achievements_bridge.h"
#include "bridges/kept_round_bridge.h"
#include "bridges/options_bridge.h"
#include "bridges/player_save_bridge.h"
#include "bridges/settings_bridge.h"
#include "bridges/startup_bridge.h"
#include "bridges/statistics_bridge.h"
#include "platform/environment.h"
#include "platform/focus_mute.h"
#include "platform/qt_desktop_window.h"
#include "platform/safe_area.h"
#include "profile/achievements_provider.h"
#include "profile/game_settings.h"
#include "profile/options_provider.h"
#include "profile/player_save_provider.h"
#include "profile/player_save_service.h"
#include "profile/statistics_provider.h"
#include "providers/drag_drop_provider.h"
#include "providers/game_media_query_provider.h"
#include "providers/global_animation_provider.h"
#include "providers/tooltip_provider.h"
#include "keeping/kept_round_provider.h"
#include "startup/startup_provider.h"
#include "catalog/kind_catalog.h"
#include "util/subscription.h"

namespace vorrald {

class Scheduler;
class Logger;

// The application's shared holders, created once in their order and living as long as the
// application, with the bridges through which the views read them. The views reach them through
// the engine that loads them (`serveViews`): as QML singletons, and as the services of the
// objects QML creates. Nothing reaches a root through a global; outside the game's own start, the
// front ends hold it through an `Application`.
class AppRoot : public QObject {
    Q_OBJECT

public:
    AppRoot(AudioService& audio, Scheduler& scheduler, Logger& logger, AppSetup setup);
    ~AppRoot() override;

    // Lets the options drive this window (on a desktop, when the setup says so).
    void attachWindow(QWindow* window);
    DesktopWindow& desktopWindow() { return window_; }

    AudioService& audio() { return audio_; }
    Logger& logger() { return logger_; }
    Scheduler& scheduler() { return scheduler_; }
    FormFactor formFactor() const { return setup_.formFactor; }

    OptionsProvider& optionsHolder() { return optionsHolder_; }
    StatisticsProvider& statisticsHolder() { return statisticsHolder_; }
    AchievementsProvider& achievementsHolder() { return achievementsHolder_; }
    PlayerSaveService& saveService() { return saveService_; }
    PlayerSaveProvider& playerSaveHolder() { return playerSaveHolder_; }
    StartupProvider& startupHolder() { return startupHolder_; }
    GameSettingsProvider& settingsHolder() { return settingsHolder_; }
    KeptRoundProvider& keptRoundHolder() { return keptRoundHolder_; }

    Environment* environment() { return &environment_; }
    OptionsBridge* options() { return &options_; }
    SettingsBridge* settings() { return &settings_; }
    PlayerSaveBridge* playerSave() { return &playerSave_; }
    StatisticsBridge* statistics() { return &statistics_; }
    AchievementsBridge* achievements() { return &achievements_; }
    KeptRoundBridge* keptRound() { return &keptRound_; }
    StartupBridge* startup() { return &startup_; }
    DragDropProvider* dragDrop() { return &dragDrop_; }
    TooltipProvider* tooltips() { return &tooltips_; }
    GameMediaQueryProvider* mediaQuery() { return &mediaQuery_; }
    GlobalAnimationProvider* animation() { return &animation_; }
    KindCatalog* catalog() { return &catalog_; }

private:
    AudioService& audio_;
    Scheduler& scheduler_;
    Logger& logger_;
    AppSetup setup_;
    QtDesktopWindow window_;
    SafeArea safeArea_;

    // The engine's holders, in the order the application creates them.
    OptionsProvider optionsHolder_;
    StatisticsProvider statisticsHolder_;
    AchievementsProvider achievementsHolder_;
    PlayerSaveService saveService_;
    PlayerSaveProvider playerSaveHolder_;
    StartupProvider startupHolder_;
    GameSettingsProvider settingsHolder_;
    KeptRoundProvider keptRoundHolder_;
    FocusMute focusMute_;
    Subscription recordEndFound_;

    // What the views read.
    Environment environment_;
    OptionsBridge options_;
    SettingsBridge settings_;
    PlayerSaveBridge playerSave_;
    StatisticsBridge statistics_;
    AchievementsBridge achievements_;
    KeptRoundBridge keptRound_;
    StartupBridge startup_;
    DragDropProvider dragDrop_;
    GameMediaQueryProvider mediaQuery_;
    TooltipProvider tooltips_;
    GlobalAnimationProvider animation_;
    KindCatalog catalog_;
};

}  // namespace vorrald
