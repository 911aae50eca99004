/*
 * Ties a QML engine to the application whose objects its views use. serveApplication() hangs a
 * named holder on the engine; the lookups for objects that QML made and the create() factories of
 * the singletons both find it again through servedBy() and return a member of what it holds. The
 * application is not kept in a global, so two engines can serve different ones. The holder has to
 * be in place before the first lookup, which otherwise ends the program.
 */
#include "qml_singletons.h"

#include "view_services.h"

namespace vorrald {

namespace {

// servedBy() casts on the strength of this name alone, so no other direct child of an engine may
// carry it.
const QString servedViewsName = QStringLiteral("vorraldServedViews");

// The application an engine serves; a child of the engine, found by its name.
class ServedViews : public QObject {
public:
    ServedViews(QQmlEngine& engine, const ServedApplication& application) : QObject(&engine), application(application) {
        setObjectName(servedViewsName);
    }

    // A copy of the struct: its reference members still refer to the caller's objects, while the
    // form factor and the round services are copied as values.
    const ServedApplication application;
};

const ServedApplication& servedBy(const QQmlEngine* engine) {
    // ServedViews has no Q_OBJECT of its own, so the search is for a plain QObject with the right
    // name.
    const QObject* served = engine ? engine->findChild<QObject*>(servedViewsName, Qt::FindDirectChildrenOnly) : nullptr;
    // A null engine ends here too. qmlEngine() gives null for an object that QML did not make or
    // whose constructor is still running, so classBegin() is the place for the lookups.
    if (!served) qFatal("an object of the views was made by an engine that serves no application");
    return static_cast<const ServedViews*>(served)->application;
}

const ServedApplication& servedTo(const QObject& object) { return servedBy(qmlEngine(&object)); }

}  // namespace

// The engine is the holder's parent and deletes it, so the pointer need not be kept.
void serveApplication(QQmlEngine& engine, const ServedApplication& application) { new ServedViews(engine, application); }

AudioService& audioOf(const QObject& object) { return servedTo(object).audio; }
Logger& loggerOf(const QObject& object) { return servedTo(object).logger; }
FormFactor formFactorOf(const QObject& object) { return servedTo(object).formFactor; }
GlobalAnimationProvider& animationOf(const QObject& object) { return servedTo(object).animation; }
TooltipProvider& tooltipsOf(const QObject& object) { return servedTo(object).tooltips; }
PlayerSaveBridge& playerSaveOf(const QObject& object) { return servedTo(object).playerSave; }
StartupBridge& startupOf(const QObject& object) { return servedTo(object).startup; }
OptionsProvider& optionsHolderOf(const QObject& object) { return servedTo(object).optionsHolder; }
PlayerSaveProvider& playerSaveHolderOf(const QObject& object) { return servedTo(object).playerSaveHolder; }
// The provider from the round services, not the bridge in `keptRound` that QML gets.
KeptRoundProvider& keptRoundHolderOf(const QObject& object) { return servedTo(object).round.keptRound; }
// Refers into the engine's holder and so ends with the engine, unlike the references above to the
// application's own objects.
const RoundServices& roundServicesOf(const QObject& object) { return servedTo(object).round; }

}  // namespace vorrald

namespace {

template <class T>
T* handOut(T* object) {
    // Without this the engine would take what create() returns as its own and delete it on
    // shutdown, though the application still holds it.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

}  // namespace

vorrald::GlobalAnimationProvider* GlobalAnimationProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).animation); }
vorrald::DragDropProvider* DragDropProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).dragDrop); }
vorrald::TooltipProvider* TooltipProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).tooltips); }
vorrald::GameMediaQueryProvider* GameMediaQueryProviderSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).mediaQuery); }
vorrald::Environment* EnvironmentSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).environment); }
vorrald::OptionsBridge* OptionsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).options); }
vorrald::StatisticsBridge* StatisticsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).statistics); }
vorrald::PlayerSaveBridge* PlayerSaveBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).playerSave); }
vorrald::SettingsBridge* SettingsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).settings); }
vorrald::AchievementsBridge* AchievementsBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).achievements); }
vorrald::StartupBridge* StartupBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).startup); }
vorrald::KindCatalog* KindCatalogSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).catalog); }
vorrald::KeptRoundBridge* KeptRoundBridgeSingleton::create(QQmlEngine* engine, QJSEngine*) { return handOut(&vorrald::servedBy(engine).keptRound); }
