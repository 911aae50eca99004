#include "qml_singletons.h"

#include "app_root.h"

namespace {

template <class T>
T* handOut(T* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace

vorrald::GlobalAnimationProvider* GlobalAnimationProviderSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().animation()); }
vorrald::DragDropProvider* DragDropProviderSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().dragDrop()); }
vorrald::TooltipProvider* TooltipProviderSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().tooltips()); }
vorrald::GameMediaQueryProvider* GameMediaQueryProviderSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().mediaQuery()); }
vorrald::Environment* EnvironmentSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().environment()); }
vorrald::OptionsBridge* OptionsBridgeSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().options()); }
vorrald::StatisticsBridge* StatisticsBridgeSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().statistics()); }
vorrald::PlayerSaveBridge* PlayerSaveBridgeSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().playerSave()); }
vorrald::SettingsBridge* SettingsBridgeSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().settings()); }
vorrald::AchievementsBridge* AchievementsBridgeSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().achievements()); }
vorrald::StartupBridge* StartupBridgeSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().startup()); }
vorrald::KindCatalog* KindCatalogSingleton::create(QQmlEngine*, QJSEngine*) { return handOut(vorrald::AppRoot::current().catalog()); }
