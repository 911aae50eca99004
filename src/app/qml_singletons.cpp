#include "qml_singletons.h"

#include "app_root.h"
#include "view_services.h"

namespace vorrald {

namespace {

const QString servedViewsName = QStringLiteral("vorraldServedViews");

// The root an engine serves, and what the objects it creates reach of it; a child of the engine,
// found by its name.
class ServedViews : public QObject {
public:
    ServedViews(QQmlEngine& engine, AppRoot& root)
        : QObject(&engine),
          root(root),
          services{root.audio(),
                   root.logger(),
                   root.formFactor(),
                   *root.animation(),
                   *root.tooltips(),
                   *root.playerSave(),
                   *root.startup(),
                   root.optionsHolder(),
                   root.playerSaveHolder(),
                   {root.audio(), root.logger(), root.achievementsHolder(), root.statisticsHolder(),
                    root.playerSaveHolder(), *root.dragDrop(), root.settingsHolder(), root.keptRoundHolder()}} {
        setObjectName(servedViewsName);
    }

    AppRoot& root;
    const ViewServices services;
};

const ServedViews& servedBy(const QQmlEngine* engine) {
    const QObject* served = engine ? engine->findChild<QObject*>(servedViewsName, Qt::FindDirectChildrenOnly) : nullptr;
    if (!served) qFatal("an object of the views was made by an engine that serves no application root");
    return *static_cast<const ServedViews*>(served);
}

}  // namespace

void serveViews(QQmlEngine& engine, AppRoot& root) { new ServedViews(engine, root); }

const ViewServices& viewServicesOf(const QObject& object) { return servedBy(qmlEngine(&object)).services; }

}  // namespace vorrald

namespace {

template <class T>
T* handOut(T* object) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

vorrald::AppRoot& rootOf(const QQmlEngine* engine) { return vorrald::servedBy(engine).root; }

}  // namespace

vorrald::GlobalAnimationProvider* GlobalAnimationProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).animation()); }
vorrald::DragDropProvider* DragDropProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).dragDrop()); }
vorrald::TooltipProvider* TooltipProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).tooltips()); }
vorrald::GameMediaQueryProvider* GameMediaQueryProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).mediaQuery()); }
vorrald::Environment* EnvironmentSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).environment()); }
vorrald::OptionsBridge* OptionsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).options()); }
vorrald::StatisticsBridge* StatisticsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).statistics()); }
vorrald::PlayerSaveBridge* PlayerSaveBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).playerSave()); }
vorrald::SettingsBridge* SettingsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).settings()); }
vorrald::AchievementsBridge* AchievementsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).achievements()); }
vorrald::StartupBridge* StartupBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).startup()); }
vorrald::KindCatalog* KindCatalogSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).catalog()); }
vorrald::KeptRoundBridge* KeptRoundBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(rootOf(engine).keptRound()); }
