/*
 * Runs the application inside a test and drives it through its window. The constructor builds it
 * on recording audio, a recording logger and a temporary folder, writes the save file and loads
 * the root view; the other methods find items, wait for screens and send mouse and key events. QML
 * messages reach the instance through one global pointer, so two instances must not overlap. The
 * destructor fails a test that passed until then if QML warned or, unless the config expects it,
 * the application logged a problem.
 */
#include "support/app_instance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <utility>

#include "app_setup.h"
#include "profile/player_save.h"
#include "profile/player_save_service.h"

namespace vorrald::testing {

namespace {

// Makes no sound and notes what it is asked to do. The list and map are held by reference, so they
// must outlive the player.
class RecordingAudioPlayer final : public AudioPlayer {
public:
    RecordingAudioPlayer(QStringList& played, QMap<QString, double>& volumes) : played_(played), volumes_(volumes) {}

    void setSource(const std::string& uri, bool) override {
        file_ = QString::fromStdString(uri).section(u'/', -1);
        // A volume set before the source had no name to be filed under, so it is filed now.
        volumes_[file_] = volume_;
    }
    void setLoopForever() override {}
    void setVolume(double volume) override {
        volume_ = volume;
        if (!file_.isEmpty()) volumes_[file_] = volume;
    }
    AudioProcessingState state() const override { return state_; }
    bool isPlaying() const override { return false; }
    Task<void> load() override {
        state_ = AudioProcessingState::ready;
        co_return;
    }
    Task<void> play() override {
        played_.append(file_);
        co_return;
    }
    Task<void> stop() override { co_return; }
    Task<void> seekToStart() override { co_return; }
    Task<void> dispose() override {
        state_ = AudioProcessingState::idle;
        co_return;
    }

private:
    QStringList& played_;
    QMap<QString, double>& volumes_;
    QString file_;
    double volume_ = 1.0;
    AudioProcessingState state_ = AudioProcessingState::idle;
};

// The instance whose test is running; messages go to it.
AppInstance* recording = nullptr;

// One sign is enough: the file, the category or the text. The context's file and category can be
// null, as in builds that leave out the log context, so they are replaced by empty strings. The
// last test also takes in C++ messages that mention QML.
bool comesFromQml(const QMessageLogContext& context, const QString& message) {
    const QLatin1String file(context.file ? context.file : "");
    const QLatin1String category(context.category ? context.category : "");
    return file.startsWith(QLatin1String("qrc:")) || category.startsWith(QLatin1String("qt.qml")) ||
           category == QLatin1String("qml") || category == QLatin1String("js") ||
           message.contains(QLatin1String("qml"), Qt::CaseInsensitive);
}

// Goes depth first through the visual children and returns the first match, the starting item
// included. An item's visual parent can differ from its QObject parent, so findChild could miss
// it.
QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (!item) return nullptr;
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, objectName)) return found;
    return nullptr;
}

// A plain object declared inside an item of the view (a holder such as the menu route's).
QObject* findObject(QQuickItem* item, const QString& objectName) {
    if (!item) return nullptr;
    // Asks each item for its direct children and leaves the descent to the visual tree, so an
    // object held by another plain object is not found.
    if (QObject* found = item->findChild<QObject*>(objectName, Qt::FindDirectChildrenOnly)) return found;
    for (QQuickItem* child : item->childItems())
        if (QObject* found = findObject(child, objectName)) return found;
    return nullptr;
}

}  // namespace

// The players of one factory share its list and map, so a test reads the sounds of them all in the
// order they were played.
std::unique_ptr<AudioPlayer> RecordingAudioPlayerFactory::createPlayer() {
    return std::make_unique<RecordingAudioPlayer>(played, volumes);
}

// A string_view need not end in a zero, so the lengths are passed along.
void RecordingLogger::log(LogLevel level, std::string_view message, std::string_view source) {
    if (wants(level)) problems << QString::fromUtf8(source.data(), qsizetype(source.size())) + ": " +
                                      QString::fromUtf8(message.data(), qsizetype(message.size()));
}

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Keeps warnings and critical messages that come from QML.
    if (recording && (type == QtWarningMsg || type == QtCriticalMsg) && comesFromQml(context, message))
        recording->qmlWarnings_ << message;
    // The message also goes on to the handler that was there before, so QTest still sees it.
    if (recording && recording->previousHandler_) recording->previousHandler_(type, context, message);
}

AppInstance::AppInstance(AppConfig config)
    : config_(std::move(config)), audio_(config_.audioPlayers ? *config_.audioPlayers : sounds_, logger_) {
    // Installed before the application and the views are built, so that warnings from both are
    // caught.
    previousHandler_ = qInstallMessageHandler(recordMessage);
    recording = this;

    // The save file is the support folder's text plus "\saves\save": beside the folder where "/"
    // separates folders, so the folder goes one level into the temporary one.
    const QString support = directory_.path() + QStringLiteral("/support");
    app_ = std::make_unique<Application>(audio_, scheduler_, logger_,
                                         AppSetup{config_.formFactor, support, config_.managesWindow, config_.safeAreaInsets});

    // A given text wins over a player name, which is turned into a fresh save. With neither, no
    // file is written. This waits for the application, whose save service knows the path, but
    // comes before the views load.
    QByteArray profile = config_.saveFileText;
    if (profile.isEmpty() && !config_.savedPlayerName.isEmpty())
        profile = QByteArray::fromStdString(writePlayerSave(PlayerSave::create(config_.savedPlayerName.toStdString())));
    if (!profile.isEmpty()) {
        QFile file(saveFilePath());
        if (file.open(QIODevice::WriteOnly)) file.write(profile);
    }
    // The arguments are the target, then the link: the link stands at the save path.
    if (!config_.saveFileLink.isEmpty()) QFile::link(config_.saveFileLink, saveFilePath());

    engine_ = std::make_unique<QQmlApplicationEngine>();
    // Stays null if the view does not load, which is why later methods check it and isReady() then
    // answers false.
    window_ = loadRootView(*engine_, app_->root());
    if (window_ && config_.managesWindow) app_->attachWindow(window_);
    if (window_ && config_.show) show();
}

AppInstance::~AppInstance() {
    // A test that has failed already keeps its own message. expectLoggedProblems excuses the
    // logger's entries, not QML warnings.
    if (!QTest::currentTestFailed()) {
        if (!qmlWarnings_.isEmpty())
            QTest::qFail(qPrintable("QML warned:\n" + qmlWarnings_.join(u'\n')), __FILE__, __LINE__);
        else if (!logger_.problems.isEmpty() && !config_.expectLoggedProblems)
            QTest::qFail(qPrintable("the application logged:\n" + logger_.problems.join(u'\n')), __FILE__, __LINE__);
    }
    // The views go first, with whatever they queued for deletion, while the root they read lives.
    engine_.reset();
    // Deferred deletions otherwise wait for an event loop, and the objects would outlive the
    // application destroyed next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_.reset();
    // Cleared before the old handler returns, so that no message reaches an instance that is going
    // away.
    recording = nullptr;
    qInstallMessageHandler(previousHandler_);
}

void AppInstance::show() {
    window_->resize(config_.windowSize);
    window_->show();
    window_->requestActivate();
}

bool AppInstance::isReady() const {
    // Without show there is nothing to wait for beyond the view. A shown window must also be
    // active, or key events may not reach its items.
    return window_ && (!config_.show || (QTest::qWaitForWindowExposed(window_) && QTest::qWaitForWindowActive(window_)));
}

QString AppInstance::saveFilePath() const { return QString::fromStdString(app_->saveService().saveFile().string()); }

QQuickItem* AppInstance::item(const QString& objectName, QQuickItem* scope) const {
    // With no scope the whole window is searched; with no window either, the answer is null.
    if (!scope && window_) scope = window_->contentItem();
    return findItem(scope, objectName);
}

QObject* AppInstance::menu() const {
    return window_ ? findObject(window_->contentItem(), QStringLiteral("menuProvider")) : nullptr;
}

QStringList AppInstance::pages() const {
    const QObject* provider = menu();
    return provider ? provider->property("pages").toStringList() : QStringList{};
}

// The Loader is named "page-" plus the key. Its item is null while nothing is loaded, so null
// means the page is not there.
QQuickItem* AppInstance::page(const QString& key) const {
    const QQuickItem* loader = item(QStringLiteral("page-") + key);
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

bool AppInstance::isPageOpaque(const QString& key) const {
    const QQuickItem* loader = item(QStringLiteral("page-") + key);
    // page() comes first: if it finds a page the loader exists, so reading its parent is sound.
    // The opacity is that of the item around the loader.
    return page(key) && loader->parentItem()->opacity() == 1;
}

bool AppInstance::waitForMainMenu() {
    // Asks for more than the provider's list: the loading and intro pages must be gone from their
    // loaders too.
    return QTest::qWaitFor(
        [&] { return pages() == QStringList{QStringLiteral("menu")} && !page(QStringLiteral("loading")) && !page(QStringLiteral("intro")); },
        appTimeoutMs);
}

// Waits for the main menu, sets the screen by the provider's method name and returns true once the
// screen page is fully opaque. False means that one of the waits ran out or the window is not
// ready.
bool AppInstance::openMenuScreen(const QString& screenKey) {
    if (!isReady() || !waitForMainMenu()) return false;
    QMetaObject::invokeMethod(menu(), "setScreen", Q_ARG(QString, screenKey));
    return QTest::qWaitFor([&] { return isPageOpaque(QStringLiteral("screen")); }, appTimeoutMs);
}

bool AppInstance::waitUntilStill(QQuickItem* item) {
    // Unmoved for several frames: entry animations are over.
    QPointF last(-1e9, -1e9);
    QElapsedTimer unmoved;
    unmoved.start();
    return QTest::qWaitFor(
        [&] {
            const QPointF now = item->mapToScene({0, 0});
            // The starting point is far off any scene, so the first poll counts as a move and
            // restarts the clock. After that 150 ms without a change are needed. Scene coordinates
            // take in moves of the item's parents, but a change of size or opacity goes unnoticed.
            if (now != last) {
                last = now;
                unmoved.restart();
            }
            return unmoved.elapsed() >= 150;
        },
        appTimeoutMs);
}

QPoint AppInstance::centreOf(QQuickItem* item) const {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The centre is worked out at the moment of the call, so a moving item should be waited for with
// waitUntilStill first.
void AppInstance::hover(QQuickItem* item) { hover(centreOf(item)); }
void AppInstance::hover(QPoint windowPoint) { QTest::mouseMove(window_, windowPoint); }
void AppInstance::click(QQuickItem* item) { QTest::mouseClick(window_, Qt::LeftButton, {}, centreOf(item)); }
void AppInstance::type(const QString& text) {
    // Characters outside Latin-1 turn into 0 here, so the text has to stay within it.
    for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
}
// Press and release are separate so that a test can look at the state in between. Each takes the
// item's centre anew.
void AppInstance::press(QQuickItem* item) { QTest::mousePress(window_, Qt::LeftButton, {}, centreOf(item)); }
void AppInstance::release(QQuickItem* item) { QTest::mouseRelease(window_, Qt::LeftButton, {}, centreOf(item)); }

// Builds an item from QML text on top of the running view. The caller owns it and must drop it
// before the instance, whose engine runs its bindings. Null means that it did not build.
std::unique_ptr<QQuickItem> AppInstance::addOverlay(const QByteArray& qml) {
    QQmlComponent component(engine_.get());
    // The qrc address makes comesFromQml recognise the overlay's warnings, so they fail the test
    // like the application's own.
    component.setData(qml, QUrl(QStringLiteral("qrc:/vorrald-tests/Overlay.qml")));
    // The parent comes before the bindings, so that they can size the overlay from it.
    std::unique_ptr<QQuickItem> overlay(qobject_cast<QQuickItem*>(component.beginCreate(engine_->rootContext())));
    if (!overlay) {
        qWarning() << "the test overlay did not build:" << component.errorString();
        return nullptr;
    }
    // Keeps the engine's garbage collector from deleting what the unique_ptr owns.
    QQmlEngine::setObjectOwnership(overlay.get(), QQmlEngine::CppOwnership);
    overlay->setParentItem(renderSurface());
    // Siblings have a z of 0 unless they set one, so the overlay is drawn above those.
    overlay->setZ(1);
    // Ends what beginCreate started; the bindings are evaluated here, with the parent in place.
    component.completeCreate();
    return overlay;
}

}  // namespace vorrald::testing
