/*
 * Declares what one application offers to the views of a QML engine, and registers the part that
 * QML reaches by name. ServedApplication bundles the objects; each struct after it holds no data
 * and only ties a class to a QML name and a create() factory. The engine calls that factory when
 * the singleton is first needed, and it returns the matching member of the application served to
 * that engine. A new singleton therefore takes three steps: a member, a registering struct and a
 * create() body.
 */
#pragma once

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

#include "bridges/achievements_bridge.h"
#include "bridges/kept_round_bridge.h"
#include "bridges/options_bridge.h"
#include "bridges/player_save_bridge.h"
#include "bridges/settings_bridge.h"
#include "bridges/startup_bridge.h"
#include "bridges/statistics_bridge.h"
#include "platform/environment.h"
#include "providers/drag_drop_provider.h"
#include "providers/game_media_query_provider.h"
#include "providers/global_animation_provider.h"
#include "providers/tooltip_provider.h"
#include "catalog/kind_catalog.h"
#include "game/round_services.h"

namespace vorrald {

// Held only by reference, so the names are enough here. RoundServices is held by value and the
// classes in QML_FOREIGN are registered with QML, so those need their headers.
class AudioService;
class Logger;
class OptionsProvider;
class PlayerSaveProvider;

// What the views of an engine reach of one application: the objects its singletons below hand
// out, and what the objects QML creates ask for (`view_services.h`). All outlive the engine.
struct ServedApplication {
    // References are bound when the struct is made and cannot be rebound, so a new one must be
    // supplied wherever a ServedApplication is built.
    GlobalAnimationProvider& animation;
    DragDropProvider& dragDrop;
    TooltipProvider& tooltips;
    GameMediaQueryProvider& mediaQuery;
    Environment& environment;
    OptionsBridge& options;
    StatisticsBridge& statistics;
    PlayerSaveBridge& playerSave;
    SettingsBridge& settings;
    AchievementsBridge& achievements;
    StartupBridge& startup;
    KindCatalog& catalog;
    // The bridge for QML; C++ code that asks keptRoundHolderOf() gets `round.keptRound` instead.
    KeptRoundBridge& keptRound;

    // The members from here on have no singleton below and are reached through lookups such as
    // audioOf(). Some of those above, such as `tooltips` and `startup`, serve both ways.
    AudioService& audio;
    Logger& logger;
    FormFactor formFactor;
    OptionsProvider& optionsHolder;
    PlayerSaveProvider& playerSaveHolder;
    RoundServices round;
};

// Lets the views that `engine` loads reach `application`. Called before the engine loads anything.
void serveApplication(QQmlEngine& engine, const ServedApplication& application);

}  // namespace vorrald

// The views' singletons, registered here in one place: each hands out its engine's application
// root's own object, so the classes themselves know nothing of the root. The engine never owns
// them.

struct GlobalAnimationProviderSingleton {
    // QML_FOREIGN makes the registration apply to the named class instead of this struct, and
    // QML_SINGLETON makes the engine ask create() for the object.
    Q_GADGET
    QML_FOREIGN(vorrald::GlobalAnimationProvider)
    QML_NAMED_ELEMENT(GlobalAnimationProvider)
    QML_SINGLETON

public:
    // The engine recognises the factory by its name and parameters, so both must stay exactly as
    // they are, even where the second goes unused.
    static vorrald::GlobalAnimationProvider* create(QQmlEngine*, QJSEngine*);
};

struct DragDropProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::DragDropProvider)
    QML_NAMED_ELEMENT(DragDropProvider)
    QML_SINGLETON

public:
    static vorrald::DragDropProvider* create(QQmlEngine*, QJSEngine*);
};

struct TooltipProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::TooltipProvider)
    QML_NAMED_ELEMENT(TooltipProvider)
    QML_SINGLETON

public:
    static vorrald::TooltipProvider* create(QQmlEngine*, QJSEngine*);
};

struct GameMediaQueryProviderSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::GameMediaQueryProvider)
    QML_NAMED_ELEMENT(GameMediaQueryProvider)
    QML_SINGLETON

public:
    static vorrald::GameMediaQueryProvider* create(QQmlEngine*, QJSEngine*);
};

struct EnvironmentSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::Environment)
    QML_NAMED_ELEMENT(Environment)
    QML_SINGLETON

public:
    static vorrald::Environment* create(QQmlEngine*, QJSEngine*);
};

// The QML name differs from the class: a QML file that says OptionsProvider gets this bridge,
// while vorrald::OptionsProvider is another class, the one in `optionsHolder`.
struct OptionsBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::OptionsBridge)
    QML_NAMED_ELEMENT(OptionsProvider)
    QML_SINGLETON

public:
    static vorrald::OptionsBridge* create(QQmlEngine*, QJSEngine*);
};

struct StatisticsBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::StatisticsBridge)
    QML_NAMED_ELEMENT(StatisticsProvider)
    QML_SINGLETON

public:
    static vorrald::StatisticsBridge* create(QQmlEngine*, QJSEngine*);
};

// The same split as for the options: vorrald::PlayerSaveProvider is reached from C++ through
// playerSaveHolderOf(), and QML's PlayerSaveProvider is the bridge.
struct PlayerSaveBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::PlayerSaveBridge)
    QML_NAMED_ELEMENT(PlayerSaveProvider)
    QML_SINGLETON

public:
    static vorrald::PlayerSaveBridge* create(QQmlEngine*, QJSEngine*);
};

struct SettingsBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::SettingsBridge)
    QML_NAMED_ELEMENT(SettingsProvider)
    QML_SINGLETON

public:
    static vorrald::SettingsBridge* create(QQmlEngine*, QJSEngine*);
};

struct AchievementsBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::AchievementsBridge)
    QML_NAMED_ELEMENT(AchievementsProvider)
    QML_SINGLETON

public:
    static vorrald::AchievementsBridge* create(QQmlEngine*, QJSEngine*);
};

struct StartupBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::StartupBridge)
    QML_NAMED_ELEMENT(StartupProvider)
    QML_SINGLETON

public:
    static vorrald::StartupBridge* create(QQmlEngine*, QJSEngine*);
};

struct KindCatalogSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::KindCatalog)
    QML_NAMED_ELEMENT(KindCatalog)
    QML_SINGLETON

public:
    static vorrald::KindCatalog* create(QQmlEngine*, QJSEngine*);
};

// The one bridge whose QML name drops the suffix without taking "Provider" in its place.
struct KeptRoundBridgeSingleton {
    Q_GADGET
    QML_FOREIGN(vorrald::KeptRoundBridge)
    QML_NAMED_ELEMENT(KeptRound)
    QML_SINGLETON

public:
    static vorrald::KeptRoundBridge* create(QQmlEngine*, QJSEngine*);
};
