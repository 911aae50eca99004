/*
 * Checks how the main menu opens its screens, returns from them, stays inert beneath them and fits
 * different devices. Tests start from reachMainMenu and then follow the stack of page names, the
 * visibility of items and the list of sounds played. That list is cleared right before an action,
 * so what it holds afterwards came from that action. Qt Test runs a function ending in `_data`
 * first and then its namesake once per row, which reads the row with QFETCH.
 */
#include <QTest>

#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;


namespace {

// "exit" is left out because whether it shows depends on the form factor.
const QStringList screens{"game", "catalog", "achievements", "statistics", "history", "options", "credits", "help"};
// The menu screens that a back request leaves; the game's route answers it itself (it pauses).
const QStringList menuScreens{"catalog", "achievements", "statistics", "history", "options", "credits", "help"};

// A returning player on the main menu, its entries settled in their places.
bool reachMainMenu(AppInstance& app) {
    // The order matters: the button is looked up only once the main menu has appeared.
    return app.isReady() && app.waitForMainMenu() && app.waitUntilStill(app.item("menuButton-help"));
}

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachEntryOpensItsScreenAndBackReturns_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("byEscape");
        // Seven screens, each left in two ways, make 14 rows, each with a fresh application.
        for (const QString& screen : menuScreens) {
            QTest::addRow("%s, back by Escape", qPrintable(screen)) << screen << true;
            QTest::addRow("%s, back by the back button", qPrintable(screen)) << screen << false;
        }
    }

    void eachEntryOpensItsScreenAndBackReturns() {
        QFETCH(QString, screen);
        QFETCH(bool, byEscape);
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(reachMainMenu(app));

        app.played().clear();
        app.click(app.item("menuButton-" + screen));
        // The list of pages is expected to change with the click itself, while the page still has
        // to fade in and is therefore polled.
        QCOMPARE(app.pages(), (QStringList{"menu", screen}));
        QVERIFY(app.played().contains("swoosh_03.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(app.isPageOpaque("screen"), appTimeoutMs);

        // Drops the sound of opening, so that the count of 1 below is the return's alone.
        app.played().clear();
        if (byEscape) {
            QTest::keyClick(app.window(), Qt::Key_Escape);
        } else {
            QQuickItem* back = app.item("backButton", app.page("screen"));
            QVERIFY(back);
            // The click goes to the button's current place, so a button still sliding in could be
            // missed.
            QVERIFY(app.waitUntilStill(back));
            app.click(back);
        }
        QCOMPARE(app.pages(), QStringList{"menu"});
        QCOMPARE(app.played().count("swoosh_03.wav"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("screen"), appTimeoutMs);
        QVERIFY(app.page("menu")->isVisible());
    }

    void aScreenCoversTheMenu() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(reachMainMenu(app));
        QQuickItem* hidden = app.item("menuButton-catalog");
        // Taken while the button is uncovered; the same spot is then used once the options screen
        // lies over it.
        const QPoint spot = app.centreOf(hidden);
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, QStringLiteral("options")));
        QTRY_VERIFY_WITH_TIMEOUT(app.isPageOpaque("screen"), appTimeoutMs);

        // The main menu's buttons beneath neither sound nor take the pointer.
        app.played().clear();
        app.hover(spot);
        QVERIFY(!hidden->property("hovered").toBool());
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, spot);
        QCOMPARE(app.played(), QStringList{});
        // A click that got through would have added "catalog" here.
        QCOMPARE(app.pages(), (QStringList{"menu", "options"}));
    }

    void escapeOnTheMainMenuDoesNothing() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(reachMainMenu(app));
        app.played().clear();
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QCOMPARE(app.pages(), QStringList{"menu"});
        QCOMPARE(app.played(), QStringList{});
        QVERIFY(app.window()->isVisible());
        QVERIFY(app.page("menu")->isVisible());
    }

    void exitIsOfferedOnlyOnDesktop_data() {
        QTest::addColumn<FormFactor>("formFactor");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("exitShown");
        QTest::newRow("desktop") << FormFactor::desktop << QSize(1920, 1080) << true;
        QTest::newRow("phone") << FormFactor::phone << QSize(540, 1170) << false;
    }

    void exitIsOfferedOnlyOnDesktop() {
        QFETCH(FormFactor, formFactor);
        QFETCH(QSize, windowSize);
        QFETCH(bool, exitShown);
        AppInstance app({.formFactor = formFactor, .windowSize = windowSize, .savedPlayerName = "Tess"});
        QVERIFY(reachMainMenu(app));
        QQuickItem* exit = app.item("menuButton-exit");
        // The entry exists on a phone too and is merely hidden, so its existence and its
        // visibility are checked apart.
        QVERIFY(exit);
        QCOMPARE(exit->isVisible(), exitShown);
        for (const QString& screen : screens) QVERIFY(app.item("menuButton-" + screen)->isVisible());
    }

    void theLongestNameStaysOnScreen_data() {
        QTest::addColumn<FormFactor>("formFactor");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("desktop") << FormFactor::desktop << QSize(1280, 720);
        QTest::newRow("phone") << FormFactor::phone << QSize(540, 1170);
    }

    // 24 of the widest letter, the most a name can hold.
    void theLongestNameStaysOnScreen() {
        QFETCH(FormFactor, formFactor);
        QFETCH(QSize, windowSize);
        AppInstance app({.formFactor = formFactor, .windowSize = windowSize, .savedPlayerName = QString(24, u'W')});
        QVERIFY(reachMainMenu(app));
        QQuickItem* welcome = app.item("welcomeName");
        QVERIFY(app.waitUntilStill(welcome));
        // Mapping the whole rectangle takes in any scaling by parent items, so the text is
        // measured as it appears in the window.
        const QRectF shown = welcome->mapRectToScene(QRectF(0, 0, welcome->width(), welcome->height()));
        QVERIFY2(QRectF(QPointF(0, 0), windowSize).contains(shown),
                 qPrintable(QStringLiteral("from %1 to %2").arg(shown.left()).arg(shown.right())));
    }
};

VORRALD_TEST_CASE(MenuTest)
#include "menu_test.moc"
