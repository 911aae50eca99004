/*
 * Checks that the app's layouts leave nothing unreachable, cut off or overlapping. The fault
 * finder is first tried on a small view with known faults, then the screens are walked at several
 * window sizes and scalings, and the faults come back as lines of text. A last test fills the
 * history with rounds and scrolls it in three ways, judging each by whether the last row lies
 * wholly in view.
 */
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <filesystem>

#include "profile/player_save.h"
#include "keeping/kept_round_logs.h"
#include "keeping/kept_round_provider.h"
#include "support/app_instance.h"
#include "support/screen_walker.h"
#include "support/shown_items.h"
#include "support/test_registry.h"
#include "util/game_version.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// Whether the faults name an item of that name.
bool names(const QStringList& faults, const QString& objectName) {
    // The spaces on both sides make this a whole-word match: "first" is not found in a fault that
    // only mentions "firstRow". A name at the very start or end of a fault is not found either.
    return std::any_of(faults.begin(), faults.end(),
                       [&](const QString& fault) { return fault.contains(u' ' + objectName + u' '); });
}

// Wholly inside the window and the menu's scrolling area.
bool inView(AppInstance& app, QQuickItem* item) {
    QQuickItem* scroller = app.item(QStringLiteral("menuScroller"), app.page(QStringLiteral("screen")));
    // Both rectangles are in scene coordinates, and the scroller's is cut to the window because
    // part of it may lie outside.
    const QRectF shown =
        scroller->mapRectToScene(scroller->boundingRect()).intersected(QRectF(QPointF(), app.window()->size()));
    return shown.contains(item->mapRectToScene(item->boundingRect()));
}

void wheelDown(AppInstance& app, QPoint at) {
    // An angle delta of 120 is one notch of a common wheel, and the minus sign moves the view
    // towards the end of the content.
    QWheelEvent wheel(at, app.window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(app.window(), &wheel);
}

}  // namespace

// Nothing on any screen or dialog lies out of the player's reach, is cut off or overlaps.
class ScreenWalkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The walker's own check, on a small view with one of each fault beside what is fine.
    void theWalkerFindsEachFault() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.isReady() && app.waitForMainMenu());
        const auto view = app.addOverlay(R"(
import QtQuick
Item {
    width: 1000; height: 800
    Text { objectName: "belowTheWindow"; y: 5000; text: "Out of sight" }
    Flickable {
        y: 100; width: 300; height: 100; contentHeight: 300; clip: true
        Text { objectName: "scrolledTo"; y: 250; text: "Reached by scrolling" }
        Text { objectName: "beyondTheList"; y: 320; text: "Past the end of the list" }
    }
    Flickable {
        y: 250; width: 300; height: 100; contentHeight: 300; clip: true; interactive: false
        Text { objectName: "inAStuckList"; y: 250; text: "Never scrolled to" }
    }
    Item {
        y: 400; width: 40; height: 30; clip: true
        Text { objectName: "clippedByParent"; text: "Wider than its parent" }
    }
    Text { objectName: "noEllipsis"; y: 450; width: 60; text: "A label too long for its width" }
    Text { objectName: "elided"; y: 500; width: 60; elide: Text.ElideRight; text: "A label too long for its width" }
    Text { objectName: "first"; x: 500; y: 500; text: "First" }
    Text { objectName: "second"; x: 510; y: 505; text: "Second" }
}
)");
        QVERIFY(view);
        const QStringList faults = layoutFaults(view.get());
        // "second" is left out here because it shares one overlap fault with "first"; the next
        // check looks for it there.
        for (const char* faulty :
             {"belowTheWindow", "beyondTheList", "inAStuckList", "clippedByParent", "noEllipsis", "first"})
            QVERIFY2(names(faults, faulty),
                     qPrintable(faulty + QStringLiteral(" not found in:\n") + faults.join(u'\n')));
        QVERIFY2(faults.filter(QStringLiteral("overlaps")).join(u'\n').contains(QStringLiteral(" second ")),
                 qPrintable(faults.join(u'\n')));
        // "scrolledTo" starts at 250 within a content height of 300, so scrolling reaches it,
        // while "beyondTheList" at 320 lies past that end.
        for (const char* fine : {"scrolledTo", "elided"})
            QVERIFY2(!names(faults, fine), qPrintable(faults.join(u'\n')));
        // Five single faults and one for the overlapping pair make six, so a fault reported twice
        // or a false alarm fails here.
        QCOMPARE(faults.size(), 6);
    }

    void everyScreenAndDialogFitsOrScrolls_data() {
        QTest::addColumn<FormFactor>("formFactor");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QList<double>>("scalings");
        // The scalings go to one walk as a list instead of being rows of their own.
        QTest::newRow("desktop, small to large")
            << FormFactor::desktop << QSize(1280, 720) << QList<double>{0.8, 1.0, 1.2};
        QTest::newRow("phone") << FormFactor::phone << QSize(540, 1170) << QList<double>{1.0};
    }

    void everyScreenAndDialogFitsOrScrolls() {
        QFETCH(FormFactor, formFactor);
        QFETCH(QSize, windowSize);
        QFETCH(QList<double>, scalings);
        const QStringList faults = walkEveryScreen({.formFactor = formFactor, .windowSize = windowSize}, scalings);
        // Qt Test cuts a long message short: each fault on a line of its own.
        for (const QString& fault : faults) qInfo().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, listed above")));
    }

    // At the largest scale ten rounds run past the window's edge: the keyboard's focus, the wheel
    // and a drag each bring the last one into view.
    void theHistoryScrollsToItsLastRow() {
        // The scale is written into the save the app starts with, so it need not be changed on a
        // running app.
        PlayerSave save = PlayerSave::create("Tess");
        save.options.uiScaling = 1.2;
        AppInstance app({.windowSize = {1600, 800},
                         .show = false,
                         .saveFileText = QByteArray::fromStdString(writePlayerSave(save))});
        // The folder is known only from the app itself, so the app is created unshown, the logs
        // are written, and only then does the window appear.
        const std::filesystem::path folder = app.root().keptRoundHolder().keptLogsFolder();
        const auto now = std::chrono::system_clock::now();
        // Round i is dated i + 1 hours back, from one to ten hours, so no two rounds share a time.
        for (int i = 0; i < 10; ++i)
            kept_round_logs::keep(
                folder, ActionLog{std::uint32_t(100 + i), {}, std::string(gameVersion()), RoundResult{false, i}},
                now - std::chrono::hours(i + 1));
        app.show();
        QVERIFY(app.openMenuScreen(QStringLiteral("history")));
        QQuickItem* screen = app.page(QStringLiteral("screen"));
        QTRY_COMPARE(shownItems(screen, QStringLiteral("historyRow")).size(), 10);
        QQuickItem* last = app.item(QStringLiteral("playAgain-9"), screen);
        QQuickItem* scroller = app.item(QStringLiteral("menuScroller"), screen);
        QVERIFY(app.waitUntilStill(last));
        // The last row has to start out of view, or the checks below would pass without any
        // scrolling.
        QVERIFY(!inView(app, last));

        last->forceActiveFocus();
        QTRY_VERIFY(inView(app, last));
        // Back to the top, where the first row's focus brings it again.
        app.item(QStringLiteral("playAgain-0"), screen)->forceActiveFocus();
        QTRY_VERIFY(inView(app, app.item(QStringLiteral("playAgain-0"), screen)));
        QVERIFY(!inView(app, last));

        const QPoint middle(app.window()->width() / 2, app.window()->height() / 2);
        // Stops at the first notch that brings the row into view, with twenty as the limit so that
        // a list that does not move fails instead of looping forever. The pause lets the event
        // loop carry out each scroll.
        for (int notch = 0; notch < 20 && !inView(app, last); ++notch) {
            wheelDown(app, middle);
            QTest::qWait(50);
        }
        QTRY_VERIFY(inView(app, last));

        // Puts the list back at the top without input, so that the drag has to do the whole way
        // itself.
        scroller->setProperty("contentY", 0);
        QVERIFY(!inView(app, last));
        QTest::mousePress(app.window(), Qt::LeftButton, {}, middle);
        // Twenty steps of 30 pixels drag the content up by 600 in all, matching the point of
        // release. From the middle of a window 800 high, at 400, the pointer ends at -200, above
        // the window's top edge.
        for (int step = 1; step <= 20; ++step) QTest::mouseMove(app.window(), middle - QPoint(0, step * 30));
        QTest::mouseRelease(app.window(), Qt::LeftButton, {}, middle - QPoint(0, 600));
        // Polled, because the list may still be moving after the button is released.
        QTRY_VERIFY(inView(app, last));
    }
};

VORRALD_TEST_CASE(ScreenWalkTest)
#include "screen_walk_test.moc"
