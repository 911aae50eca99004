// A player's tour of the whole game on the path players take and the offscreen tests never do: a
// real window on X (a virtual display in CI), OpenGL (Mesa's in CI) and Qt Quick's threaded render
// loop, where text is drawn from distance fields. Every screen, Help, a round played to its end at
// 4x with a pause, and the game over. A crash or an abort anywhere fails the run, so the test
// command runs it under glibc's heap checks (see tests/app/CMakeLists.txt).
#include <QGuiApplication>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "app_setup.h"
#include "support/app_instance.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

void forEachItem(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    visit(item);
    for (QQuickItem* child : item->childItems()) forEachItem(child, visit);
}

}  // namespace

class OpenGlTour : public QObject {
    Q_OBJECT

    // Lets the render thread draw what changed: a few frames swapped, or a quiet moment.
    void drawFrames(AppInstance& app, int frames = 3) {
        QSignalSpy swapped(app.window(), &QQuickWindow::frameSwapped);
        for (int i = 0; i < frames; ++i) {
            app.window()->update();
            swapped.wait(500);
        }
    }

    // Clicks the control of that name (within `scope`, since names repeat from page to page) once
    // it has come to rest.
    [[nodiscard]] bool clickWhenStill(AppInstance& app, const QString& objectName, QQuickItem* scope = nullptr) {
        QQuickItem* control = nullptr;
        if (!QTest::qWaitFor([&] { return (control = app.item(objectName, scope)) != nullptr; }, appTimeoutMs))
            return false;
        if (!app.waitUntilStill(control)) return false;
        app.click(control);
        drawFrames(app, 1);
        return true;
    }

    // Scrolls every scrollable part of the item through its whole content, so that each text in it
    // is drawn at least once.
    void scrollThrough(AppInstance& app, QQuickItem* item) {
        QList<QQuickItem*> scrollables;
        forEachItem(item, [&](QQuickItem* at) {
            if (at->inherits("QQuickFlickable") && at->isVisible()) scrollables << at;
        });
        for (QQuickItem* flickable : scrollables) {
            const qreal overflow = flickable->property("contentHeight").toReal() - flickable->height();
            for (qreal y = 0; y < overflow; y += flickable->height() / 2) {
                flickable->setProperty("contentY", y);
                drawFrames(app, 1);
            }
            flickable->setProperty("contentY", 0);
        }
    }

    [[nodiscard]] bool backToMainMenu(AppInstance& app) {
        return QTest::qWaitFor([&] { return app.pages() == QStringList{"menu"} && !app.page("screen"); },
                               appTimeoutMs);
    }

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void everyScreenAndARoundToItsEnd() {
        AppInstance app(AppConfig{.windowSize = {1600, 900}});
        QVERIFY(app.isReady());
        drawFrames(app);
        QCOMPARE(app.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

        // A new player: the intro asks for a name.
        QVERIFY(QTest::qWaitFor([&] { return app.isPageOpaque("intro"); }, appTimeoutMs));
        QVERIFY(clickWhenStill(app, "playerNameField"));
        app.type("Ada");
        QVERIFY(clickWhenStill(app, "continueButton"));
        QVERIFY(app.waitForMainMenu());
        drawFrames(app);

        // Each menu screen, scrolled through, then back; Help twice, since its texts met the fault.
        for (const char* screen : {"help", "catalog", "achievements", "statistics", "options", "credits", "help"}) {
            QVERIFY2(clickWhenStill(app, QStringLiteral("menuButton-") + screen), screen);
            QVERIFY2(QTest::qWaitFor([&] { return app.isPageOpaque("screen"); }, appTimeoutMs), screen);
            QVERIFY(app.waitUntilStill(app.page("screen")));
            scrollThrough(app, app.page("screen"));
            QVERIFY2(clickWhenStill(app, "backButton", app.page("screen")), screen);
            QVERIFY2(backToMainMenu(app), screen);
        }

        // A round of a known seed at 4x, paused once, then left to the enemies until it is lost.
        QVERIFY(clickWhenStill(app, "roundSeedInput"));
        app.type("4242");
        QVERIFY(clickWhenStill(app, "menuButton-game"));
        QVERIFY(QTest::qWaitFor([&] { return app.item("beginTurnButton") && !app.item("loadingScreen"); }, appTimeoutMs));
        for (int i = 0; i < 2; ++i) QVERIFY(clickWhenStill(app, "battleSpeedButton"));
        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(QTest::qWaitFor([&] { return app.isPageOpaque("Paused"); }, appTimeoutMs));
        QVERIFY(clickWhenStill(app, "resumeButton"));
        QVERIFY(QTest::qWaitFor([&] { return !app.page("Paused"); }, appTimeoutMs));

        // The King alone falls within a few turns; each turn begins as soon as it may.
        const auto over = [&] { return app.isPageOpaque("GameOver"); };
        QVERIFY(QTest::qWaitFor(
            [&] {
                QQuickItem* begin = app.item("beginTurnButton");
                if (begin && begin->property("isEnabled").toBool() && !over()) app.click(begin);
                drawFrames(app, 1);
                return over();
            },
            4 * appTimeoutMs));
        QVERIFY(app.waitUntilStill(app.page("GameOver")));
        scrollThrough(app, app.page("GameOver"));
        QVERIFY(clickWhenStill(app, "continueButton", app.page("GameOver")));
        QVERIFY(backToMainMenu(app));
        drawFrames(app);
    }
};

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    prepareApplication();
    OpenGlTour tour;
    return QTest::qExec(&tour, argc, argv);
}

#include "opengl_tour.moc"
