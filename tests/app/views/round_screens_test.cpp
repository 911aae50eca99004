#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <functional>

#include "async/detached.h"
#include "events/turn_events.h"
#include "game/round_report.h"
#include "game/round_session_access.h"
#include "profile/player_save.h"
#include "profile/statistics_provider.h"
#include "keeping/kept_round_provider.h"
#include "providers/tooltip_provider.h"
#include "support/app_instance.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

void walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item || !item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) walk(child, visit);
}

// What a screen reader reads under `scope`: the names of the visible texts and controls.
QStringList accessibleNamesIn(QQuickItem* scope) {
    QStringList names;
    walk(scope, [&](QQuickItem* item) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
        if (face && !face->text(QAccessible::Name).isEmpty() &&
            (face->role() == QAccessible::StaticText || face->role() == QAccessible::Button))
            names << face->text(QAccessible::Name);
    });
    return names;
}

// The visible texts under `scope`, in the order of the view.
QStringList textsIn(QQuickItem* scope) {
    QStringList texts;
    walk(scope, [&](QQuickItem* item) {
        if (item->inherits("QQuickText")) texts << item->property("text").toString();
    });
    return texts;
}

// The visible items under `scope` whose names start with `prefix`, by name.
QStringList shownNames(QQuickItem* scope, const QString& prefix) {
    QStringList names;
    walk(scope, [&](QQuickItem* item) {
        if (item->objectName().startsWith(prefix)) names << item->objectName();
    });
    return names;
}

bool isEnabledButton(QQuickItem* button) { return button && button->property("isEnabled").toBool(); }

RoundSession* roundShown(AppInstance& app);

// A returning player's round, started from the main menu and waiting for the first turn, with the
// loading page gone.
RoundSession* startRound(AppInstance& app) {
    if (!app.isReady() || !app.waitForMainMenu()) return nullptr;
    QQuickItem* entry = app.item("menuButton-game");
    if (!entry || !app.waitUntilStill(entry)) return nullptr;
    app.click(entry);
    return roundShown(app);
}

// The game route's round, once it waits for the player.
RoundSession* roundShown(AppInstance& app) {
    RoundSession* session = nullptr;
    const bool started = QTest::qWaitFor(
        [&] {
            QQuickItem* route = app.item("gameRoute");
            session = route ? qobject_cast<RoundSession*>(route->property("session").value<QObject*>()) : nullptr;
            return session && RoundSessionAccess::meta(*session).state() == GameMetaState::idle && !app.page("Loading") &&
                   app.item("pauseButton");
        },
        appTimeoutMs);
    return started && app.waitUntilStill(app.item("pauseButton")) ? session : nullptr;
}

bool clickWhenStill(AppInstance& app, const QString& objectName) {
    QQuickItem* control = app.item(objectName);
    if (!control || !app.waitUntilStill(control)) return false;
    app.click(control);
    return true;
}

// The game route's page of that key holds its view and has faded in.
bool waitForRoutePage(AppInstance& app, const QString& key) {
    return QTest::qWaitFor([&] { return app.isPageOpaque(key); }, appTimeoutMs);
}

// The profile on disk, once it satisfies `holds`.
bool waitForSavedProfile(AppInstance& app, const std::function<bool(const PlayerSave&)>& holds) {
    return QTest::qWaitFor(
        [&] {
            QFile file(app.saveFilePath());
            if (!file.open(QIODevice::ReadOnly)) return false;
            try {
                return holds(readPlayerSave(file.readAll().toStdString()));
            } catch (const std::exception&) {
                return false;
            }
        },
        appTimeoutMs);
}

bool backToMainMenu(AppInstance& app) {
    return QTest::qWaitFor([&] { return app.pages() == QStringList{"menu"} && !app.page("screen"); }, appTimeoutMs);
}

// The round on the game route that is not `left`, once it waits for the player: a visit that
// left may still fade out beside it.
RoundSession* nextRoundShown(AppInstance& app, const QPointer<RoundSession>& left) {
    RoundSession* session = nullptr;
    QQuickItem* pause = nullptr;
    const bool started = QTest::qWaitFor(
        [&] {
            session = nullptr;
            walk(app.window()->contentItem(), [&](QQuickItem* item) {
                if (item->objectName() != "gameRoute") return;
                auto* found = qobject_cast<RoundSession*>(item->property("session").value<QObject*>());
                // Gone, its address may serve the next one.
                if (!found || found == left.data()) return;
                session = found;
                pause = app.item("pauseButton", item);
            });
            return session && RoundSessionAccess::meta(*session).state() == GameMetaState::idle && pause;
        },
        appTimeoutMs);
    return started && app.waitUntilStill(pause) ? session : nullptr;
}

// Clicks the main menu's `button` as soon as it can be clicked, while the screen that left still
// fades out over the menu: as a quick player would.
bool clickWhileTheScreenFades(AppInstance& app, const QString& button) {
    QQuickItem* leaving = app.item("page-screen") ? app.item("page-screen")->parentItem() : nullptr;
    QQuickItem* control = nullptr;
    const bool clickable = QTest::qWaitFor(
        [&] {
            control = app.item(button);
            return control && control->isVisible() && control->property("isEnabled").toBool();
        },
        appTimeoutMs);
    if (!clickable || !leaving || leaving->opacity() == 0) return false;
    app.click(control);
    return true;
}

}  // namespace

class RoundScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // The statistics rows of the game-over report, without a view.
    void rowsAreNewHighsOnlyAboveTheBestRound() {
        Statistics round;
        round.turnsSurvived = 3;
        round.piecesKilled = 4;
        round.damageDealt = 12;
        round.pawnsSpent = 7;
        Statistics best;
        best.piecesKilled = 4;   // equal: not a new high
        best.damageDealt = 20;   // above: not a new high
        best.pawnsSpent = 6;     // below: a new high
        best.roundsPlayed = 99;  // round totals are not rows

        const auto rows = RoundReport::statisticsRows(round, best);
        const std::vector<RoundStatisticsRow> expected{
            {"Turns survived:", 3, true}, {"Pieces killed:", 4, false}, {"Pieces bought:", 0, false},
            {"Pieces lost:", 0, false},   {"Damage dealt:", 12, false}, {"Damage taken:", 0, false},
            {"Pawns gained:", 0, false},  {"Pawns spent:", 7, true},
        };
        QCOMPARE(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].label, expected[i].label);
            QCOMPARE(rows[i].value, expected[i].value);
            QVERIFY2(rows[i].newHigh == expected[i].newHigh, qPrintable(rows[i].label));
        }

        // A first round: every counter above 0 beats the empty best round, a 0 does not.
        for (const RoundStatisticsRow& row : RoundReport::statisticsRows(round, Statistics::raw()))
            QVERIFY2(row.newHigh == (row.value > 0), qPrintable(row.label));
    }

    void theTurnBarShowsTheCurrentTurnAndTheNextThree() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        QQuickItem* bar = app.item("turnBar");

        QCOMPARE(accessibleNameOf(app.item("turnLabel")), QStringLiteral("Turn 0"));
        QCOMPARE(accessibleNameOf(app.item("pauseButton")), QStringLiteral("Pause"));
        QCOMPARE(accessibleNameOf(app.item("beginTurnButton")), QStringLiteral("Begin turn"));
        QVERIFY(isEnabledButton(app.item("pauseButton")));
        QVERIFY(isEnabledButton(app.item("beginTurnButton")));
        QCOMPARE(shownNames(bar, "turnChip-"), (QStringList{"turnChip-0", "turnChip-1", "turnChip-2", "turnChip-3"}));
        QCOMPARE(accessibleNameOf(app.item("turnChip-0")), QStringLiteral("Current turn: Enemy Wave"));
        QCOMPARE(accessibleNameOf(app.item("turnChip-1")), QStringLiteral("Coming turn 1: Peace"));

        // The chips follow the turn: the second turn's bar reaches the first turn that expands the
        // board, which wears the badge and says so in its tooltip.
        RoundSessionAccess::round(*session).state().turnIndex = 1;
        session->refresh();
        QCOMPARE(accessibleNameOf(app.item("turnLabel")), QStringLiteral("Turn 1"));
        QCOMPARE(shownNames(bar, "turnChip-"), (QStringList{"turnChip-1", "turnChip-2", "turnChip-3", "turnChip-4"}));
        QCOMPARE(accessibleNameOf(app.item("turnChip-4")), QStringLiteral("Coming turn 4: Enemy Wave, the board expands"));
        QCOMPARE(shownNames(bar, "expandBadge").size(), 1);
        QVERIFY(shownNames(app.item("turnChip-4"), "expandBadge").size() == 1);

        QQuickItem* expanding = app.item("turnChip-4");
        QVERIFY(app.waitUntilStill(expanding));
        app.hover(expanding);
        QVERIFY(app.root().tooltips()->isShown());
        QTRY_VERIFY_WITH_TIMEOUT(textsIn(app.item("tooltipLayer")).contains("The board expands!"), appTimeoutMs);

        // The boss's tooltip tells its description and wave points; the last entry stands alone
        // before the caret.
        RoundSessionAccess::round(*session).state().turnIndex = 22;
        session->refresh();
        QCOMPARE(shownNames(bar, "turnChip-"), (QStringList{"turnChip-22", "turnChip-23", "turnChip-24", "turnChip-25"}));
        QQuickItem* boss = app.item("turnChip-24");
        QVERIFY(app.waitUntilStill(boss));
        app.hover(boss);
        QTRY_VERIFY_WITH_TIMEOUT(textsIn(app.item("tooltipLayer")).contains("Boss Wave"), appTimeoutMs);
        const QStringList tooltip = textsIn(app.item("tooltipLayer"));
        const qsizetype points = tooltip.indexOf("Wave points: ");
        QVERIFY2(points >= 0 && tooltip.value(points + 1) == "30", qPrintable(tooltip.join(" | ")));
        QVERIFY2(tooltip.join(" ").contains("The false king appears"), qPrintable(tooltip.join(" | ")));
        QVERIFY(!tooltip.contains("The board expands!"));

        const int last = int(RoundSessionAccess::round(*session).state().turns.size()) - 1;
        RoundSessionAccess::round(*session).state().turnIndex = last;
        session->refresh();
        QCOMPARE(shownNames(bar, "turnChip-"), QStringList{QStringLiteral("turnChip-%1").arg(last)});
    }

    void theQueueSelectsFocusesAndIgnoresThePointerDuringATurn() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        QQuickItem* queue = app.item("turnQueueBar");
        QVERIFY(queue);
        QVERIFY(accessibleNamesIn(queue).contains("Piece Queue"));
        const QStringList items = shownNames(queue, "queueItem-");
        QVERIFY(!items.isEmpty());
        QQuickItem* first = app.item(items.first());
        QCOMPARE(accessibleNameOf(first), QStringLiteral("Queue 1: King"));
        const QString kingId = items.first().mid(QStringLiteral("queueItem-").size());

        QVERIFY(app.waitUntilStill(first));
        app.hover(first);
        QTRY_VERIFY(first->property("focused").toBool());
        app.click(first);
        QCOMPARE(session->selection()->pieceId(), kingId);
        QVERIFY(first->property("selected").toBool());
        app.click(first);
        QCOMPARE(session->selection()->pieceId(), QString());
        QVERIFY(!first->property("selected").toBool());

        // During the turn the buttons are off and the queue does not take the pointer.
        app.click(app.item("beginTurnButton"));
        QTRY_VERIFY_WITH_TIMEOUT(session->running(), appTimeoutMs);
        QVERIFY(!isEnabledButton(app.item("beginTurnButton")));
        // Its tooltip is an ordinary one: a disabled control does not show it.
        app.hover(app.item("beginTurnButton"));
        QVERIFY(!app.root().tooltips()->isShown());
        QVERIFY(!isEnabledButton(app.item("pauseButton")));
        QVERIFY(!app.item("queueItems")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!session->running(), appTimeoutMs);
        QVERIFY(app.item("queueItems")->isEnabled());
        QCOMPARE(accessibleNameOf(app.item("turnLabel")), QStringLiteral("Turn 1"));
    }

    // Pausing and going back, then abandoning, then the back request on the lost round: it
    // returns to the menu and saves the round into the best round.
    void pauseResumesOrAbandonsAndBackLeavesTheLostRound() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        app.root().statisticsHolder().incrementPiecesBought();
        app.root().statisticsHolder().incrementPiecesBought();

        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(waitForRoutePage(app, "Paused"));
        const QStringList dialog = accessibleNamesIn(app.page("Paused"));
        for (const char* name : {"Game Paused", "Yes", "Cancel"}) QVERIFY2(dialog.contains(name), name);
        QVERIFY(clickWhenStill(app, "resumeButton"));
        QVERIFY(RoundSessionAccess::meta(*session).state() == GameMetaState::idle);
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("Paused"), appTimeoutMs);

        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(waitForRoutePage(app, "Paused"));
        QVERIFY(clickWhenStill(app, "abandonButton"));
        QVERIFY(RoundSessionAccess::meta(*session).state() == GameMetaState::lost);
        QVERIFY(waitForRoutePage(app, "GameOver"));
        QCOMPARE(accessibleNameOf(app.item("outcomeTitle")), QStringLiteral("You lost!"));
        const QStringList lost = accessibleNamesIn(app.page("GameOver"));
        QVERIFY(lost.contains("Pieces bought: 2"));
        QVERIFY(!lost.contains("Unlocked achievements:"));

        QTest::keyClick(app.window(), Qt::Key_Escape);
        QVERIFY(backToMainMenu(app));
        QVERIFY(waitForSavedProfile(app, [](const PlayerSave& save) {
            return save.bestRoundStatistics.piecesBought == 2 && save.cumulativeStatistics.roundsPlayed == 1;
        }));
    }

    void aWonRoundReportsNewHighsAndContinueSavesTheMergedBest() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        StatisticsProvider& statistics = app.root().statisticsHolder();
        for (int i = 0; i < 3; ++i) statistics.incrementPiecesKilled();
        statistics.incrementDamageDealt(5);
        statistics.incrementEffectUsage("Poison");
        // The best round so far: beaten on kills, equalled on damage dealt, above on the rest.
        Statistics best;
        for (const auto& counter : statisticsCounters) best.*counter.field = 1000;
        best.piecesKilled = 1;
        best.damageDealt = 5;
        statistics.updateBestRoundStatistics(best);

        // Won as the controller wins a round, so that the win's achievement is unlocked with it.
        startDetached(RoundSessionAccess::round(*session).dispatchEvent(makeEvent<GameWinEvent>()), app.root().logger(), "test");
        QVERIFY(waitForRoutePage(app, "GameOver"));
        QQuickItem* screen = app.page("GameOver");
        QCOMPARE(accessibleNameOf(app.item("outcomeTitle")), QStringLiteral("You won!"));
        const QStringList names = accessibleNamesIn(screen);
        QVERIFY(names.contains("Pieces killed: 3"));
        QVERIFY(names.contains("Damage dealt: 5"));
        QCOMPARE(names.count("New High!"), 1);
        const qsizetype killed = names.indexOf("Pieces killed: 3");
        QCOMPARE(names.value(killed + 1), QStringLiteral("New High!"));
        // Nothing was bought; an effect was applied.
        QCOMPARE(names.count("None"), 1);
        QVERIFY(names.indexOf("None") < names.indexOf("Favorite effects:"));
        const qsizetype unlocked = names.indexOf("Unlocked achievements:");
        QVERIFY(unlocked > 0);
        QCOMPARE(names.value(unlocked + 1), QStringLiteral("Novice"));

        QVERIFY(clickWhenStill(app, "continueButton"));
        // The report still compares with the best round from before the merge.
        QCOMPARE(accessibleNamesIn(screen).count("New High!"), 1);
        QCOMPARE(statistics.bestRoundStatistics().piecesKilled, 3);
        QVERIFY(backToMainMenu(app));
        QVERIFY(waitForSavedProfile(app, [](const PlayerSave& save) {
            const Statistics& saved = save.bestRoundStatistics;
            return saved.piecesKilled == 3 && saved.damageDealt == 5 && saved.turnsSurvived == 1000 &&
                   save.cumulativeStatistics.roundsWon == 1;
        }));
        QVERIFY(!app.item("saveFailedNotice")->property("item").value<QQuickItem*>());
    }

    // "Save and Quit" keeps the round, "Continue Round" brings it back as it stood and counts it
    // once, and a new round asks before it gives the kept one up.
    void aRoundSavedAndQuitIsContinuedOrAbandonedOnlyWhenAsked() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        GameProvider& game = RoundSessionAccess::round(*session);
        QVERIFY(game.canRerollShop());
        session->shop()->reroll();
        QTRY_VERIFY_WITH_TIMEOUT(RoundSessionAccess::meta(*session).state() == GameMetaState::idle, appTimeoutMs);
        const int pawns = game.state().pawns;
        const std::string offer = game.state().shop.slots[0] ? game.state().shop.slots[0]->data->name : "";
        const StatisticsProvider& statistics = app.root().statisticsHolder();
        QVERIFY(statistics.cumulativeStatistics().pawnsSpent > 0);

        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(waitForRoutePage(app, "Paused"));
        QVERIFY(accessibleNamesIn(app.page("Paused")).contains("Save and Quit"));
        QVERIFY(clickWhenStill(app, "saveAndQuitButton"));
        QVERIFY(backToMainMenu(app));
        QVERIFY(QFile::exists(QFileInfo(app.saveFilePath()).dir().filePath("round-in-progress.txt")));
        // Counted again when it is continued, so not counted while it waits.
        QCOMPARE(statistics.cumulativeStatistics().pawnsSpent, 0);

        QVERIFY(accessibleNamesIn(app.item("menuRoute")).contains("Continue Round"));
        QVERIFY(clickWhenStill(app, "menuButton-continue"));
        session = roundShown(app);
        QVERIFY(session);
        QCOMPARE(RoundSessionAccess::round(*session).state().pawns, pawns);
        QVERIFY(RoundSessionAccess::round(*session).state().shop.slots[0]);
        QCOMPARE(RoundSessionAccess::round(*session).state().shop.slots[0]->data->name, offer);
        QCOMPARE(statistics.cumulativeStatistics().pawnsSpent, statistics.roundStatistics().pawnsSpent);

        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(waitForRoutePage(app, "Paused"));
        QVERIFY(clickWhenStill(app, "saveAndQuitButton"));
        QVERIFY(backToMainMenu(app));
        // "New Round" asks; "Cancel" keeps the round.
        QVERIFY(clickWhenStill(app, "menuButton-game"));
        QTRY_VERIFY_WITH_TIMEOUT(app.isPageOpaque("abandonQuestion"), appTimeoutMs);
        const QStringList question = accessibleNamesIn(app.page("abandonQuestion"));
        for (const char* name : {"Abandon the round in progress?", "Yes", "Cancel"}) QVERIFY2(question.contains(name), name);
        QVERIFY(clickWhenStill(app, "keepRoundButton"));
        QVERIFY(backToMainMenu(app));
        QVERIFY(app.item("menuButton-continue"));
        QCOMPARE(statistics.cumulativeStatistics().roundsPlayed, 0);
        // "Yes" records it as lost, then the new round begins.
        QVERIFY(clickWhenStill(app, "menuButton-game"));
        QTRY_VERIFY_WITH_TIMEOUT(app.isPageOpaque("abandonQuestion"), appTimeoutMs);
        QVERIFY(clickWhenStill(app, "abandonKeptRoundButton"));
        QCOMPARE(statistics.cumulativeStatistics().roundsPlayed, 1);
        QVERIFY(statistics.cumulativeStatistics().pawnsSpent > 0);
        session = roundShown(app);
        QVERIFY(session);
        QVERIFY(waitForSavedProfile(app, [](const PlayerSave& save) {
            return save.cumulativeStatistics.roundsPlayed == 1 && save.cumulativeStatistics.pawnsSpent > 0;
        }));
    }

    // "Watch" plays a kept round to its game-over dialog and changes nothing: no statistics, no
    // achievement, no profile write, no kept log.
    void aWatchedRoundPlaysToItsEndAndRecordsNothing() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        QVERIFY(RoundSessionAccess::round(*session).canRerollShop());
        session->shop()->reroll();
        QTRY_VERIFY_WITH_TIMEOUT(RoundSessionAccess::meta(*session).state() == GameMetaState::idle, appTimeoutMs);
        session->turns()->begin();
        QTRY_VERIFY_WITH_TIMEOUT(RoundSessionAccess::meta(*session).state() == GameMetaState::idle, appTimeoutMs);
        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(waitForRoutePage(app, "Paused"));
        QVERIFY(clickWhenStill(app, "abandonButton"));
        QVERIFY(waitForRoutePage(app, "GameOver"));
        const QStringList played = accessibleNamesIn(app.page("GameOver"));
        QVERIFY(waitForSavedProfile(app, [](const PlayerSave& save) { return save.cumulativeStatistics.roundsPlayed == 1; }));
        QVERIFY(clickWhenStill(app, "continueButton"));
        QVERIFY(backToMainMenu(app));

        QFile profile(app.saveFilePath());
        QVERIFY(profile.open(QIODevice::ReadOnly));
        const QByteArray bytes = profile.readAll();
        profile.close();
        const Statistics totals = app.root().statisticsHolder().cumulativeStatistics();
        const std::filesystem::path rounds = app.root().keptRoundHolder().keptLogsFolder();
        const auto keptLogs = [&] { return std::distance(std::filesystem::directory_iterator(rounds), {}); };
        QCOMPARE(keptLogs(), 1);

        QVERIFY(app.openMenuScreen("history"));
        QVERIFY(clickWhenStill(app, "watch-0"));
        QTRY_VERIFY_WITH_TIMEOUT(app.item("watchingLabel") && app.item("watchingLabel")->isVisible(), appTimeoutMs);
        QVERIFY(accessibleNameOf(app.item("watchingLabel")).startsWith("Watching: seed "));
        QTRY_VERIFY_WITH_TIMEOUT(app.isPageOpaque("GameOver"), 30000);
        const QStringList watched = accessibleNamesIn(app.page("GameOver"));
        for (const QString& name : played)
            if (name.contains(':') && !name.startsWith("Seed")) QVERIFY2(watched.contains(name), qPrintable(name));
        QVERIFY(!watched.contains("New High!"));
        QVERIFY(!watched.contains("Unlocked achievements:"));
        QVERIFY(clickWhenStill(app, "continueButton"));
        QVERIFY(backToMainMenu(app));
        QTest::qWait(1500);  // longer than the saving delay
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QCOMPARE(profile.readAll(), bytes);
        QCOMPARE(app.root().statisticsHolder().cumulativeStatistics(), totals);
        QCOMPARE(keptLogs(), 1);
        QVERIFY(!QFile::exists(QFileInfo(app.saveFilePath()).dir().filePath("round-in-progress.txt")));
    }

    // A screen asked for again while its page still fades out is made afresh from what the menu
    // holds now, never the visit that left: "Continue Round" just after "Save and Quit", "New
    // Round" just after the game-over dialog's "Continue", and after "Stop watching".
    void aScreenAskedForAgainAsItLeavesIsMadeAfresh() {
        AppInstance app({.savedPlayerName = "Tess"});
        // Held weakly: a visit that left is gone before long.
        QPointer<RoundSession> session = startRound(app);
        QVERIFY(session);
        const StatisticsProvider& statistics = app.root().statisticsHolder();
        const std::filesystem::path rounds = app.root().keptRoundHolder().keptLogsFolder();
        const auto keptLogs = [&] {
            return std::filesystem::exists(rounds) ? std::distance(std::filesystem::directory_iterator(rounds), {}) : 0;
        };
        const auto abandonToMainMenu = [&](const QPointer<RoundSession>& round) {
            if (!clickWhenStill(app, "pauseButton") || !waitForRoutePage(app, "Paused") ||
                !clickWhenStill(app, "abandonButton") || !waitForRoutePage(app, "GameOver"))
                return false;
            return round && RoundSessionAccess::meta(*round).state() == GameMetaState::lost;
        };

        QVERIFY(clickWhenStill(app, "pauseButton"));
        QVERIFY(waitForRoutePage(app, "Paused"));
        QVERIFY(clickWhenStill(app, "saveAndQuitButton"));
        QVERIFY(clickWhileTheScreenFades(app, "menuButton-continue"));
        QPointer<RoundSession> continued = nextRoundShown(app, session);
        QVERIFY(continued);
        QVERIFY(!app.pages().contains("Paused"));
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("Paused"), appTimeoutMs);
        // The round continued is the one recorded: once, with nothing left to continue.
        QVERIFY(abandonToMainMenu(continued));
        QCOMPARE(statistics.cumulativeStatistics().roundsPlayed, 1);
        QVERIFY(waitForSavedProfile(app, [](const PlayerSave& save) { return save.cumulativeStatistics.roundsPlayed == 1; }));
        QTRY_COMPARE_WITH_TIMEOUT(keptLogs(), 1, appTimeoutMs);

        QVERIFY(clickWhenStill(app, "continueButton"));
        QVERIFY(clickWhileTheScreenFades(app, "menuButton-game"));
        QVERIFY(!app.item("menuButton-continue"));
        QPointer<RoundSession> next = nextRoundShown(app, continued);
        QVERIFY(next);
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("GameOver"), appTimeoutMs);
        QVERIFY(!next->watching());

        // A turn played first, so that the round watched below waits long enough to be paused.
        QVERIFY(clickWhenStill(app, "beginTurnButton"));
        QTRY_VERIFY_WITH_TIMEOUT(next->running(), appTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!next->running() && RoundSessionAccess::meta(*next).state() == GameMetaState::idle,
                                 appTimeoutMs);
        QVERIFY(abandonToMainMenu(next));
        QVERIFY(clickWhenStill(app, "continueButton"));
        QVERIFY(backToMainMenu(app));
        QVERIFY(app.openMenuScreen("history"));
        QVERIFY(clickWhenStill(app, "watch-0"));
        QPointer<RoundSession> watched = nextRoundShown(app, next);
        QVERIFY(watched && watched->watching());
        // A watched round pauses between its turns only.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (RoundSessionAccess::meta(*watched).state() == GameMetaState::paused) return true;
                if (watched->canPause()) app.click(app.item("pauseButton"));
                return false;
            },
            appTimeoutMs));
        QVERIFY(waitForRoutePage(app, "Paused"));
        QVERIFY(clickWhenStill(app, "stopWatchingButton"));
        QVERIFY(clickWhileTheScreenFades(app, "menuButton-game"));
        QPointer<RoundSession> played = nextRoundShown(app, watched);
        QVERIFY(played);
        QVERIFY(!played->watching());
        QVERIFY(!app.page("Paused"));
        QCOMPARE(statistics.cumulativeStatistics().roundsPlayed, 2);
        QCOMPARE(keptLogs(), 2);
    }

    void aSaveThatFailsIsToldAndTheRoundStillLeaves() {
        AppInstance app({.savedPlayerName = "Tess", .expectLoggedProblems = true});
        RoundSession* session = startRound(app);
        QVERIFY(session);
        // A folder where the profile goes: the write cannot replace it.
        QVERIFY(QFile::remove(app.saveFilePath()));
        QVERIFY(QDir().mkpath(app.saveFilePath() + "/blocked"));
        // The round is recorded as it ends, before anything is pressed.
        RoundSessionAccess::round(*session).abandon();
        QVERIFY(waitForRoutePage(app, "GameOver"));
        QQuickItem* notice = app.item("saveFailedNotice");
        QTRY_VERIFY_WITH_TIMEOUT(notice->property("item").value<QQuickItem*>(), appTimeoutMs);
        QVERIFY(accessibleNamesIn(notice).contains("Could not save your profile"));

        QVERIFY(app.waitUntilStill(app.item("continueButton")));
        QTest::keyClick(app.window(), Qt::Key_Return);  // the same as "Continue"
        QVERIFY(backToMainMenu(app));
        QVERIFY(!app.root().playerSaveHolder().lastSaveError()->empty());
        QVERIFY(app.loggedProblems().join('\n').contains("could not save the profile"));
    }
};

VORRALD_TEST_CASE(RoundScreensTest)
#include "round_screens_test.moc"
