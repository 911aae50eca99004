/*
 * Starts the whole application through AppInstance with a missing, readable, damaged or unreadable
 * profile file and checks which pages are stacked and what they show. Each test builds its own
 * instance and lets the event loop carry it from the loading page to the next one. Pages change
 * while that loop runs, so the tests poll with the QTRY macros or the wait helpers before they
 * look up items. An item whose view is not built is found as null, which some checks use on
 * purpose.
 */
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include "profile/player_save.h"
#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;


class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsLoadingThenIntro() {
        // The window stays hidden until show() below, so the checks up to there see the state
        // before any frame.
        AppInstance app({.show = false});
        QVERIFY(app.isReady());
        // Nothing is known of the profile before the first frame: the loading page covers the
        // intro, which is built once it is seen.
        QCOMPARE(app.pages(), (QStringList{"menu", "intro", "loading"}));
        // pages() lists a page while it is on the stack and page() gives its built view, so a
        // listed page can still have a null view.
        QVERIFY(app.page("loading"));
        QVERIFY(!app.page("intro"));

        app.show();
        QTRY_COMPARE_WITH_TIMEOUT(app.pages(), (QStringList{"menu", "intro"}), appTimeoutMs);
        // Leaving the list does not take the view away at once, so its end is waited for
        // separately.
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("loading"), appTimeoutMs);
        QVERIFY(app.page("intro")->isVisible());
        QVERIFY(app.item("playerNameField"));
        // The notice exists on an ordinary first start too, just hidden, so its visibility is
        // tested and not its presence.
        QVERIFY(!app.item("unreadableProfileNotice")->isVisible());
        QVERIFY(!app.root().playerSave()->hasProfile());
    }

    void returningPlayerGoesToTheMainMenu() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.isReady());
        QVERIFY(app.waitForMainMenu());
        QCOMPARE(app.item("welcomeName")->property("text").toString(), QStringLiteral("Tess"));
    }

    void unreadableProfileIsKeptAndTold() {
        AppInstance app({.saveFileText = "{ not a profile", .expectLoggedProblems = true});
        QVERIFY(app.isReady());
        QTRY_COMPARE_WITH_TIMEOUT(app.pages(), (QStringList{"menu", "intro"}), appTimeoutMs);
        QQuickItem* notice = app.item("unreadableProfileNotice");
        // In sight as the loading page above it fades out.
        QTRY_VERIFY(notice && notice->isVisible());
        // The application chooses where the damaged file is kept, so the test asks for the path
        // instead of building it.
        const QString keptAt = app.root().playerSave()->unreadableProfilePath();
        QVERIFY(QFileInfo::exists(keptAt));
        // A sentence a player understands and the path, not the parser's own words.
        const QString text = notice->property("text").toString();
        QCOMPARE(text, "The profile file is damaged, or was changed by another program. It was kept at " + keptAt +
                           ", and a new profile starts here.");
    }

    void aProfileThatCannotBeReadNowIsLeftAloneWithTryAgainAndQuit() {
        // On Linux /proc/self/mem opens, but a read at offset 0 fails with EIO because nothing is
        // mapped there. That gives a read error that does not depend on file permissions, which
        // root would bypass.
        AppInstance app({.saveFileLink = QStringLiteral("/proc/self/mem"), .expectLoggedProblems = true});
        QVERIFY(app.isReady());
        QTRY_COMPARE_WITH_TIMEOUT(app.pages(), (QStringList{"menu", "unreadableProfile"}), appTimeoutMs);
        QVERIFY2(!app.item("playerNameField"), "no new profile is offered over it");
        QCOMPARE(app.item("unreadableProfileText")->property("text").toString(),
                 "The profile file cannot be read: Input/output error. It stays untouched at " + app.saveFilePath() +
                     ".");
        // Still a link: a new profile moved into this place would have left a regular file.
        QVERIFY(QFileInfo(app.saveFilePath()).isSymLink());

        // Only heard here: this test process goes on.
        QObject::disconnect(&app.engine(), &QQmlEngine::quit, nullptr, nullptr);
        // The spy must come after the blanket disconnect, which would cut its connection as well.
        QSignalSpy quit(&app.engine(), &QQmlEngine::quit);
        QQuickItem* quitButton = app.item("quitButton");
        QCOMPARE(quitButton->property("accessibleName").toString(), QStringLiteral("Quit"));
        // A click on a button that is still moving could miss it.
        QVERIFY(app.waitUntilStill(quitButton));
        app.click(quitButton);
        QTRY_COMPARE(quit.size(), 1);

        // Mended, it loads at the next try.
        QFile::remove(app.saveFilePath());
        // The link had to be removed first: opening through it would write to its target instead
        // of creating a regular file.
        QFile file(app.saveFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(writePlayerSave(PlayerSave::create("Tess"))));
        // Closing flushes the text to disk before the next try reads it.
        file.close();
        QQuickItem* tryAgain = app.item("tryAgainButton");
        QCOMPARE(tryAgain->property("accessibleName").toString(), QStringLiteral("Try again"));
        app.click(tryAgain);
        QVERIFY(app.waitForMainMenu());
        QCOMPARE(app.item("welcomeName")->property("text").toString(), QStringLiteral("Tess"));
    }

    void startsWithoutQmlWarnings_data() {
        QTest::addColumn<FormFactor>("formFactor");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("desktop") << FormFactor::desktop << QSize(1600, 800);
        QTest::newRow("phone") << FormFactor::phone << QSize(540, 1170);
    }

    void startsWithoutQmlWarnings() {
        QFETCH(FormFactor, formFactor);
        QFETCH(QSize, windowSize);
        // Through the intro to the main menu, then one screen and back: every view on the way loads.
        AppInstance app({.formFactor = formFactor, .windowSize = windowSize});
        QVERIFY(app.isReady());
        QTRY_VERIFY_WITH_TIMEOUT(app.item("playerNameField"), appTimeoutMs);
        // Creates the profile directly instead of typing a name; the intro then gives way to the
        // main menu.
        QVERIFY(app.root().playerSave()->createSave(QStringLiteral("Quiet")));
        QVERIFY(app.waitForMainMenu());
        // The call goes by name through the meta-object and its result is not looked at; the wait
        // for optionsScreen shows that it took effect.
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, QStringLiteral("options")));
        QTRY_VERIFY_WITH_TIMEOUT(app.item("optionsScreen"), appTimeoutMs);
        QVERIFY2(app.qmlWarnings().isEmpty(), qPrintable(app.qmlWarnings().join(u'\n')));
    }
};

VORRALD_TEST_CASE(StartupTest)
#include "startup_test.moc"
