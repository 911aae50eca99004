/*
 * Plays through the first-start intro, where the player enters a name, using real key presses,
 * clicks and pastes on a running app. Each test builds its own AppInstance and calls reachIntro
 * before any input, because typed keys go to whichever item has focus. Results are read at three
 * levels: the items on screen, the menu provider's page stack, and the player save both in memory
 * and on disk. Tests that submit a name call waitForMainMenu before looking at what was stored,
 * since saving goes on after the key press or click returns.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include "profile/player_save.h"
#include "providers/menu_provider.h"
#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// A first start, waited on until the intro is alone on screen with its field focused.
bool reachIntro(AppInstance& app) {
    // The order matters through short-circuiting: the button is looked up only once the page
    // stack, the absent loading page and the focused field have all held at the same moment. The
    // field is fetched anew on each poll and checked for null, as it may not exist yet.
    return app.isReady() && QTest::qWaitFor([&] {
               QQuickItem* field = app.item("playerNameField");
               return app.pages() == QStringList{"menu", "intro"} && !app.page("loading") && field && field->hasActiveFocus();
           }, appTimeoutMs) && app.waitUntilStill(app.item("continueButton"));
}

// Needs the intro on screen: the item is used without a null check.
QString fieldText(AppInstance& app) { return app.item("playerNameField")->property("text").toString(); }

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row, so
// renaming one means renaming both.
class IntroTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void continueNeedsAName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("only spaces") << QStringLiteral("   ") << false;
        QTest::newRow("a name") << QStringLiteral("Ada") << true;
        QTest::newRow("one letter among spaces") << QStringLiteral("  x ") << true;
    }

    void continueNeedsAName() {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        AppInstance app;
        QVERIFY(reachIntro(app));
        app.type(typed);
        // The field keeps spaces exactly as typed, so the button's state has to come from the
        // name's content, not its length: three spaces leave it disabled, "  x " enables it.
        QCOMPARE(fieldText(app), typed);

        QQuickItem* button = app.item("continueButton");
        QCOMPARE(button->property("isEnabled").toBool(), enabled);
        if (enabled) return;
        // A disabled "Continue" neither sounds nor starts a profile.
        app.played().clear();
        app.click(button);
        QCOMPARE(app.played(), QStringList{});
        QVERIFY(!app.root().playerSave()->isSaving());
        QCOMPARE(app.pages(), (QStringList{"menu", "intro"}));
    }

    void hintShowsWhileTheFieldIsEmpty() {
        AppInstance app;
        QVERIFY(reachIntro(app));
        // Focused and centred, as the intro always shows it.
        QQuickItem* hint = app.item("playerNameHint");
        QVERIFY(hint && hint->isVisible());
        // Centred like the name that replaces it.
        // Centred like the name that replaces it: the hint spans the field.
        QQuickItem* field = app.item("playerNameField");
        // One pixel of slack allows for rounding.
        QVERIFY(qAbs(app.centreOf(hint).x() - app.centreOf(field).x()) <= 1);
        // A hint only as wide as its text could be centred too; the spare 100 shows that the item
        // itself is wider than what it draws.
        QVERIFY(hint->width() > hint->property("contentWidth").toDouble() + 100);
        app.type(QStringLiteral("A"));
        QVERIFY(!hint->isVisible());
        QTest::keyClick(app.window(), Qt::Key_Backspace);
        QVERIFY(hint->isVisible());
    }

    void menuBeneathIsOutOfReach() {
        AppInstance app;
        QVERIFY(reachIntro(app));
        // The main menu is built once it is seen, so nothing of it waits under the intro; a click
        // where its first button will be changes nothing.
        QVERIFY(!app.page("menu"));
        const QPoint spot(app.window()->width() / 8, app.window()->height() / 3);
        // Cleared before the hover, so a sound from hovering would fail the test as much as one
        // from the click.
        app.played().clear();
        app.hover(spot);
        QTest::mouseClick(app.window(), Qt::LeftButton, {}, spot);
        QCOMPARE(app.pages(), (QStringList{"menu", "intro"}));
        QCOMPARE(app.played(), QStringList{});
    }

    void longNamesAreCut_data() {
        QTest::addColumn<bool>("paste");
        QTest::newRow("pasted") << true;
        QTest::newRow("typed") << false;
    }

    void longNamesAreCut() {
        QFETCH(bool, paste);
        // 26 letters and 4 digits; the first 24 end at "x".
        const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
        AppInstance app;
        QVERIFY(reachIntro(app));
        if (paste) {
            QGuiApplication::clipboard()->setText(thirty);
            QTest::keyClick(app.window(), Qt::Key_V, Qt::ControlModifier);
        } else {
            app.type(thirty);
        }
        QCOMPARE(fieldText(app), thirty.left(24));
    }

    // The 24th character may be an emoji (two UTF-16 units): it is kept whole, stored as it is, and
    // no further character fits.
    void anEmojiAtTheLimitIsKeptWhole() {
        const QString grin = QStringLiteral("\U0001F600");
        AppInstance app;
        QVERIFY(reachIntro(app));
        // 23 letters leave room for one character. Of the two emoji pasted next, the first becomes
        // the 24th and the second is dropped, giving 25 UTF-16 units, so a limit counted in
        // QString's length would fail here.
        app.type(QString(23, u'a'));
        QGuiApplication::clipboard()->setText(grin + grin);
        QTest::keyClick(app.window(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fieldText(app), QString(23, u'a') + grin);
        QTest::keyClick(app.window(), Qt::Key_V, Qt::ControlModifier);
        app.type(QStringLiteral("b"));
        QCOMPARE(fieldText(app), QString(23, u'a') + grin);

        QTest::keyClick(app.window(), Qt::Key_Return);
        QVERIFY(app.waitForMainMenu());
        QFile file(app.saveFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromStdString(readPlayerSave(file.readAll().toStdString()).playerName), QString(23, u'a') + grin);
    }

    void nameIsStoredTrimmed_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Continue") << false;
        QTest::newRow("Enter") << true;
    }

    void nameIsStoredTrimmed() {
        QFETCH(bool, byEnter);
        AppInstance app;
        QVERIFY(reachIntro(app));
        // Only the outer spaces go; the one between the words must survive.
        app.type(QStringLiteral("  Ada Lovelace  "));
        if (byEnter)
            QTest::keyClick(app.window(), Qt::Key_Return);
        else
            app.click(app.item("continueButton"));

        QVERIFY(app.waitForMainMenu());
        QCOMPARE(app.root().playerSave()->playerName(), QStringLiteral("Ada Lovelace"));
        QCOMPARE(app.item("welcomeName")->property("text").toString(), QStringLiteral("Ada Lovelace"));
        QFile file(app.saveFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(readPlayerSave(file.readAll().toStdString()).playerName, std::string("Ada Lovelace"));
    }

    void keysReachTheMenuAfterTheIntro() {
        AppInstance app;
        QVERIFY(reachIntro(app));
        app.type(QStringLiteral("Ada"));
        QTest::keyClick(app.window(), Qt::Key_Return);
        QVERIFY(app.waitForMainMenu());

        // The name field had the keys; with it gone, Escape must still close a screen.
        QQuickItem* entry = app.item("menuButton-credits");
        // A click is aimed at where the entry is when it is sent, so the entry must have stopped
        // moving.
        QVERIFY(app.waitUntilStill(entry));
        app.click(entry);
        QCOMPARE(app.pages(), (QStringList{"menu", "credits"}));
        QTest::keyClick(app.window(), Qt::Key_Escape);
        QCOMPARE(app.pages(), QStringList{"menu"});
    }

    void continuePressedTwiceMakesOneProfile() {
        AppInstance app;
        QVERIFY(reachIntro(app));
        app.type(QStringLiteral("Grace"));

        PlayerSaveBridge* playerSave = app.root().playerSave();
        auto* menu = qobject_cast<MenuProvider*>(app.menu());
        QVERIFY(menu);
        QList<bool> saving;
        // Starts with the current stack, because the signal reports only later changes.
        QList<QStringList> pages{menu->pages()};
        // Every emission is recorded, repeats included, so the exact comparison with true, false
        // below also rules out a second save.
        QObject::connect(playerSave, &PlayerSaveBridge::changed, [&] { saving << playerSave->isSaving(); });
        // The signal may come without a new stack, so only differing ones are kept.
        QObject::connect(menu, &MenuProvider::changed, [&] {
            if (menu->pages() != pages.last()) pages << menu->pages();
        });

        QQuickItem* button = app.item("continueButton");
        app.click(button);
        // Sent with no wait in between, so it arrives while the first save is still under way.
        app.click(button);
        // The bridge's own guard, as a second request while the first is being written.
        QVERIFY(playerSave->isSaving());
        QVERIFY(!playerSave->createSave(QStringLiteral("Someone else")));

        QVERIFY(app.waitForMainMenu());
        QCOMPARE(saving, (QList<bool>{true, false}));
        QCOMPARE(pages, (QList<QStringList>{{"menu", "intro"}, {"menu", "intro", "loading"}, {"menu"}}));
        // The refused request must not have replaced the name.
        QCOMPARE(playerSave->playerName(), QStringLiteral("Grace"));
    }
};

// The moc include has to stay below the class, since Q_OBJECT is used in a .cpp file and the
// generated code needs the full definition.
VORRALD_TEST_CASE(IntroTest)
#include "intro_test.moc"
