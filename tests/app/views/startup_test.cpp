#include <QFileInfo>
#include <QTest>

#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

Q_DECLARE_METATYPE(vorrald::FormFactor)

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartShowsLoadingThenIntro() {
        AppInstance app({.show = false});
        QVERIFY(app.isReady());
        // Nothing is known of the profile before the first frame: the loading page covers the
        // intro, which is built once it is seen.
        QCOMPARE(app.pages(), (QStringList{"menu", "intro", "loading"}));
        QVERIFY(app.page("loading"));
        QVERIFY(!app.page("intro"));

        app.show();
        QTRY_COMPARE_WITH_TIMEOUT(app.pages(), (QStringList{"menu", "intro"}), appTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("loading"), appTimeoutMs);
        QVERIFY(app.page("intro")->isVisible());
        QVERIFY(app.item("playerNameField"));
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
        QVERIFY(notice && notice->isVisible());
        const QString keptAt = app.root().playerSave()->unreadableProfileKeptAt();
        QVERIFY(!keptAt.isEmpty());
        QVERIFY(notice->property("text").toString().contains(keptAt));
        QVERIFY(QFileInfo::exists(keptAt));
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
        QVERIFY(app.root().playerSave()->createSave(QStringLiteral("Quiet")));
        QVERIFY(app.waitForMainMenu());
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, QStringLiteral("options")));
        QTRY_VERIFY_WITH_TIMEOUT(app.item("optionsScreen"), appTimeoutMs);
        QVERIFY2(app.qmlWarnings().isEmpty(), qPrintable(app.qmlWarnings().join(u'\n')));
    }
};

VORRALD_TEST_CASE(StartupTest)
#include "startup_test.moc"
