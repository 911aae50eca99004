#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "game/round_session.h"
#include "profile/game_settings.h"
#include "support/round_on_screen.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// The settings file beside the profile, as written.
GameSettings settingsOnDisk(const RoundOnScreen& round) {
    QFile file(QFileInfo(round.app.saveFilePath()).dir().filePath("settings.json"));
    if (!file.open(QIODevice::ReadOnly)) return GameSettings{0, false, false};
    return readGameSettings(file.readAll().toStdString()).settings;
}

// Plays turns until an enemy stands on the board between turns.
bool playUntilEnemiesShowTheirPlans(RoundOnScreen& round) {
    for (int turn = 0; turn < 4 && round.session->board()->forecast()->count() == 0; ++turn) {
        QTest::keyClick(round.app.window(), Qt::Key_Space);
        if (!QTest::qWaitFor([&] { return round.session->metaState() == RoundSession::MetaState::Running; }, appTimeoutMs)) return false;
        if (!QTest::qWaitFor([&] { return round.session->metaState() == RoundSession::MetaState::Idle; }, 60000)) return false;
        // The forecast is made after the planning phase's first frame.
        (void)QTest::qWaitFor([&] { return round.session->board()->forecast()->count() > 0; }, 500);
    }
    return round.session->board()->forecast()->count() > 0;
}

}  // namespace

class BattleControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // The speed control cycles by pointer and by S, says its speed to screen readers, and is kept
    // in the settings file; the forecast switch answers F, and its marks come and go with it.
    void speedAndForecastAnswerPointerAndKeysAndAreKept() {
        RoundOnScreen round;
        QVERIFY(round.open());
        QQuickItem* speed = round.item("battleSpeedButton");
        QQuickItem* forecast = round.item("enemyForecastButton");
        QVERIFY(speed && forecast);
        QCOMPARE(round.accessibleName(speed), QString("Battle speed: 1x"));
        QCOMPARE(round.accessibleName(forecast), QString("Enemy forecast: on"));

        round.app.click(speed);
        QTRY_COMPARE(round.accessibleName(speed), QString("Battle speed: 2x"));
        QTest::keyClick(round.app.window(), Qt::Key_S);
        QTRY_COMPARE(round.accessibleName(speed), QString("Battle speed: 4x"));
        QCOMPARE(settingsOnDisk(round).battleSpeed, 4);

        // At 4x the turns go by quickly.
        QVERIFY(playUntilEnemiesShowTheirPlans(round));
        QTest::keyClick(round.app.window(), Qt::Key_F);
        QTRY_COMPARE(round.accessibleName(forecast), QString("Enemy forecast: off"));
        QCOMPARE(round.session->board()->forecast()->count(), 0);
        QCOMPARE(settingsOnDisk(round).enemyForecast, false);
        round.app.click(forecast);
        QTRY_COMPARE(round.accessibleName(forecast), QString("Enemy forecast: on"));
        QTRY_VERIFY(round.session->board()->forecast()->count() > 0);
        QVERIFY(round.item("forecast-" + round.session->board()->forecast()->value(0, "key").toString()));

        QTest::keyClick(round.app.window(), Qt::Key_S);
        QTRY_COMPARE(round.accessibleName(speed), QString("Battle speed: 1x"));
    }

    // The pause dialog shows the round's seed; a seed typed under "New Round" plays that round.
    void theSeedIsShownAndATypedSeedIsPlayed() {
        RoundOnScreen round;
        QVERIFY(round.app.isReady() && round.app.waitForMainMenu());
        QQuickItem* input = round.item("roundSeedInput");
        QVERIFY(input);
        round.app.click(input);
        round.app.type("4242");
        QVERIFY(round.open());
        QCOMPARE(round.session->roundSeed(), 4242);

        QTest::keyClick(round.app.window(), Qt::Key_Escape);
        QTRY_VERIFY(round.item("roundSeed") != nullptr);
        QCOMPARE(round.accessibleName(round.item("roundSeed")), QString("Seed: 4242"));
    }
};

VORRALD_TEST_CASE(BattleControlsTest)
#include "battle_controls_test.moc"
