/*
 * Checks the achievements, statistics and round history screens against records prepared by the
 * test: a PlayerSave handed to the app as the text of its save file, or round logs written to the
 * app's own folder before the screen opens. What shows is read back as accessible names, texts and
 * roles in the order of the view. Some tests then act on the app, by pressing tiles, reporting a
 * won round or counting one more round, and expect the open screen to follow.
 */
#include <QAccessible>
#include <QDateTime>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "events/turn_events.h"
#include "keeping/kept_round_logs.h"
#include "keeping/kept_round_provider.h"
#include "providers/tooltip_provider.h"
#include "util/game_version.h"
#include "util/utc_stamp.h"
#include "widgets/usage_graph.h"
#include "profile/player_save.h"
#include "support/app_instance.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;


namespace {

QByteArray profileText(const PlayerSave& save) { return QByteArray::fromStdString(writePlayerSave(save)); }

// A player who survived 12 turns in all and has won nothing yet.
PlayerSave twelveTurnsSurvived() {
    PlayerSave save = PlayerSave::create("Tess");
    // 12 is chosen for the sum with winRound(..., 8): 12 + 8 = 20, the number Survivalist needs.
    for (Achievement& achievement : save.achievements.achievements)
        if (achievement.data->name == "Survivalist") achievement.progress = 12;
    return save;
}

// A record with these counters, in the save file's order.
Statistics counters(const std::array<std::int64_t, statisticsCounters.size()>& values) {
    Statistics record;
    // statisticsCounters names the fields by pointer to member, so value i lands in the i-th
    // counter of that table. The array takes its size from the table: too many values do not
    // compile, while too few leave the last counters at 0.
    for (std::size_t i = 0; i < values.size(); ++i) record.*statisticsCounters[i].field = values[i];
    return record;
}

// A player with three rounds behind them; every counter holds a value of its own, so that a
// label shown with another counter's value stands out.
PlayerSave threeRoundsPlayed() {
    PlayerSave save = PlayerSave::create("Tess");
    // The last two values are rounds won and rounds played. They mean nothing for a single best
    // round, and the screen has no entries for them there.
    save.bestRoundStatistics = counters({17, 25, 9, 4, 12, 7, 30, 28, 0, 0});
    Statistics& total = save.cumulativeStatistics;
    total = counters({41, 60, 22, 11, 95, 33, 80, 75, 1, 3});
    // An enemy's name among the pieces is no player piece: the graph leaves it out.
    total.pieceUsage.set("Cannon", 1);
    total.pieceUsage.set("Rook", 30);
    // Frog is the enemy's name. With it the gathered rest would read "... 10"; the statistics test
    // expects "... 1", which is Cannon alone.
    total.pieceUsage.set("Frog", 9);
    total.pieceUsage.set("Scout", 50);
    total.effectUsage.set("Heal", 4);
    total.effectUsage.set("Damage", 12);
    return save;
}

// Eight entries for the best round and ten for the totals, which also have rounds won and played;
// 18 is the count a new profile has to show as well.
const QStringList threeRoundsEntries{
    "Highest Round Statistics: Most turns survived: 17", "Highest Round Statistics: Most pieces killed: 25",
    "Highest Round Statistics: Most pieces bought: 9",   "Highest Round Statistics: Most pieces lost: 4",
    "Highest Round Statistics: Damage dealt: 12",        "Highest Round Statistics: Damage taken: 7",
    "Highest Round Statistics: Pawns gained: 30",        "Highest Round Statistics: Pawns spent: 28",
    "Cumulative Statistics: Turns survived: 41",         "Cumulative Statistics: Pieces killed: 60",
    "Cumulative Statistics: Pieces bought: 22",          "Cumulative Statistics: Pieces lost: 11",
    "Cumulative Statistics: Damage dealt: 95",           "Cumulative Statistics: Damage taken: 33",
    "Cumulative Statistics: Pawns gained: 80",           "Cumulative Statistics: Pawns spent: 75",
    "Cumulative Statistics: Rounds won: 1",              "Cumulative Statistics: Rounds played: 3"};

QAccessible::Role accessibleRoleOf(QQuickItem* item) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    return face ? face->role() : QAccessible::NoRole;
}

// The statistics entries as a screen reader names them, in the order of the view.
QStringList statisticsEntries(QQuickItem* scope) {
    static const QRegularExpression entry(QStringLiteral("^(Highest Round|Cumulative) Statistics: "));
    QStringList names;
    walkShown(scope, [&](QQuickItem* item) {
        if (accessibleRoleOf(item) != QAccessible::StaticText) return;
        const QString name = accessibleNameOf(item);
        if (entry.match(name).hasMatch()) names << name;
    });
    return names;
}

// A usage graph's segments as "name value", the gathered rest as "... value".
QStringList segmentsOf(QQuickItem* graph) {
    QStringList segments;
    // Reads the segments the graph has worked out, in its order, instead of what it paints. The
    // cast prints a value as a whole number: "Scout 50".
    for (const UsageSegmentView& segment : graph->property("segments").value<QList<UsageSegmentView>>())
        segments << (segment.isRest ? QStringLiteral("...") : segment.name) + ' ' + QString::number(qint64(segment.value));
    return segments;
}

QQuickItem* tileOf(AppInstance& app, const QString& achievement) {
    return app.item("achievementTile-" + achievement, app.page("screen"));
}

// A click goes to a place on the window, so a tile that still moves could be missed. False means
// the tile was absent or did not settle; whether the press did anything is for the caller to
// check.
bool pressTile(AppInstance& app, const QString& achievement) {
    QQuickItem* tile = tileOf(app, achievement);
    if (!tile || !app.waitUntilStill(tile)) return false;
    app.click(tile);
    return true;
}

// Asks the provider, not the screen, so a test can compare the two. Throws on an unknown name, as
// there is no achievement to refer to.
const Achievement& achievementNamed(AppInstance& app, const std::string& name) {
    for (const Achievement& achievement : app.root().achievementsHolder().achievements().achievements)
        if (achievement.data->name == name) return achievement;
    throw std::logic_error("no achievement " + name);
}

// The accessible names of what shows under `scope`, in the order of the view.
QStringList shownNames(QQuickItem* scope) {
    QStringList names;
    walkShown(scope, [&](QQuickItem* item) {
        if (const QString name = accessibleNameOf(item); !name.isEmpty()) names << name;
    });
    return names;
}

// The end of a won round of `turns` turns, as the game meta state reports it.
void winRound(AchievementsProvider& achievements, int turns) {
    // The order matters. What an earlier round left is cleared and older marks are taken off
    // first, so that only this round's achievements come out as new; the turns and the win go in
    // next, and the progress is updated last, when all events are there.
    achievements.clearRoundGameEvents();
    achievements.markAllAchievementsAsSeen();
    for (int turn = 0; turn < turns; ++turn) achievements.addRoundGameEvent(std::make_shared<EndTurnEvent>());
    achievements.addRoundGameEvent(std::make_shared<GameWinEvent>());
    achievements.updateRoundAchievementsProgress();
}

}  // namespace

class RecordsScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    void aNewProfileShowsAnEmptyRecord() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.openMenuScreen("achievements"));
        QQuickItem* screen = app.page("screen");
        QCOMPARE(accessibleNameOf(app.item("backButton", screen)), QStringLiteral("Back"));
        QQuickItem* completion = app.item("completionLabel", screen);
        QCOMPARE(completion->property("text").toString(), QStringLiteral("0%"));
        QCOMPARE(accessibleRoleOf(completion), QAccessible::StaticText);
        QCOMPARE(accessibleNameOf(completion), QStringLiteral("Completion Progress: 0%"));
        QCOMPARE(completion->property("color").value<QColor>(), QColor(0xFF2A2A2A));
        QCOMPARE(shownItems(screen, "newMark"), QList<QQuickItem*>{});
        QVERIFY(shownItems(screen, "achievementDetails").isEmpty());
        // Counted so that the colour check below cannot pass on a screen without tiles. QCOMPARE
        // in a lambda only leaves the lambda: a wrong tile fails the test, but the walk goes on to
        // the next.
        int tiles = 0;
        walkShown(screen, [&](QQuickItem* item) {
            if (!item->objectName().startsWith("achievementTile-")) return;
            ++tiles;
            QCOMPARE(item->property("color").value<QColor>(), QColor(0xFF777777));
        });
        QCOMPARE(tiles, 19);

        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, "menu"));
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, "statistics"));
        QTRY_VERIFY_WITH_TIMEOUT(app.item("pieceUsageGraph", app.page("screen")), appTimeoutMs);
        // The earlier pointer belongs to the achievements page that was left, so the page is
        // fetched again once the graph shows.
        screen = app.page("screen");
        const QStringList entries = statisticsEntries(screen);
        QCOMPARE(entries.size(), 18);
        // The colon and space are part of the match, so 10 does not pass for 0.
        for (const QString& entry : entries) QVERIFY2(entry.endsWith(": 0"), qPrintable(entry));
        QCOMPARE(segmentsOf(app.item("pieceUsageGraph", screen)), QStringList{});
        QCOMPARE(segmentsOf(app.item("effectUsageGraph", screen)), QStringList{});
    }

    // Selecting takes the "NEW!" mark away for good; selecting again only clears the selection.
    void theNewMarkLastsUntilTheFirstSelection() {
        AppInstance app({.saveFileText = profileText(twelveTurnsSurvived())});
        QVERIFY(app.openMenuScreen("achievements"));
        QQuickItem* screen = app.page("screen");

        // A yes-or-no achievement says so; a counted one shows how far it is.
        QVERIFY(pressTile(app, "Novice"));
        QCOMPARE(shownText(screen, "detailsName"), QStringLiteral("Novice"));
        QCOMPARE(shownText(screen, "detailsState"), QStringLiteral("Not achieved"));
        QVERIFY(shownItems(screen, "detailsProgress").isEmpty());
        QVERIFY(pressTile(app, "Survivalist"));
        QCOMPARE(shownText(screen, "detailsProgress"), QStringLiteral("12 / 20"));
        QVERIFY(shownItems(screen, "detailsState").isEmpty());
        QCOMPARE(tileOf(app, "Survivalist")->property("selected").toBool(), true);
        QCOMPARE(tileOf(app, "Novice")->property("selected").toBool(), false);

        // A won round of 8 turns completes both while the screen is open.
        winRound(app.root().achievementsHolder(), 8);
        // Two of 19 achievements are 10.5 percent, shown as 10%.
        QCOMPARE(shownText(screen, "completionLabel"), QStringLiteral("10%"));
        QCOMPARE(shownText(screen, "detailsProgress"), QStringLiteral("20 / 20"));
        // Survivalist is still selected at this point and gets its mark all the same: being
        // selected does not take it off, pressing the tile does.
        QCOMPARE(shownItems(screen, "newMark").size(), 2);
        QCOMPARE(accessibleNameOf(tileOf(app, "Novice")), QStringLiteral("Novice, new"));
        QCOMPARE(accessibleRoleOf(tileOf(app, "Novice")), QAccessible::Button);

        QVERIFY(pressTile(app, "Novice"));
        QCOMPARE(shownText(screen, "detailsState"), QStringLiteral("Achieved"));
        // The press has to reach the provider, not just the tile, and must leave the other
        // achievement's mark alone.
        QVERIFY(!achievementNamed(app, "Novice").isNew);
        QVERIFY(achievementNamed(app, "Survivalist").isNew);
        QCOMPARE(shownItems(screen, "newMark").size(), 1);
        QCOMPARE(accessibleNameOf(tileOf(app, "Novice")), QStringLiteral("Novice"));

        QVERIFY(pressTile(app, "Novice"));
        QVERIFY(shownItems(screen, "achievementDetails").isEmpty());
        QVERIFY(!achievementNamed(app, "Novice").isNew);
        QCOMPARE(shownItems(screen, "newMark").size(), 1);

        // Another visit starts without a selection.
        QVERIFY(pressTile(app, "Novice"));
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, "menu"));
        // Waits for the old page to go, or the next visit's lookup could find it while it still
        // leaves.
        QTRY_VERIFY_WITH_TIMEOUT(!app.page("screen"), appTimeoutMs);
        QVERIFY(app.openMenuScreen("achievements"));
        QVERIFY(shownItems(app.page("screen"), "achievementDetails").isEmpty());
    }

    // What the game-over dialog shows of a round: chips of the achievements it completed.
    void chipsShowTheAchievementsARoundCompleted() {
        AppInstance app({.saveFileText = profileText(twelveTurnsSurvived())});
        QVERIFY(app.isReady() && app.waitForMainMenu());
        // Before the overlay is made, so the chips are there from the start. winRound() marks
        // older achievements as seen, which leaves the two completed here.
        winRound(app.root().achievementsHolder(), 8);
        // The Repeater hands each new achievement to its chip as modelData. The chip beside them
        // asks the provider by name for an achievement this round did not complete.
        const auto chips = app.addOverlay(R"(
import QtQuick
import Vorrald
Row {
    x: 200; y: 200
    Repeater {
        model: AchievementsProvider.newAchievements
        AchievementChip { required property achievementView modelData; objectName: "chip"; achievement: modelData }
    }
    AchievementChip { objectName: "kingChip"; achievement: AchievementsProvider.achievement("Hunter king") }
}
)");
        QVERIFY(chips);
        QList<QQuickItem*> unlocked = shownItems(chips.get(), "chip");
        QCOMPARE(unlocked.size(), 2);
        QCOMPARE(accessibleNameOf(unlocked[0]), QStringLiteral("Novice"));
        QCOMPARE(accessibleNameOf(unlocked[1]), QStringLiteral("Survivalist"));
        QCOMPARE(unlocked[0]->property("color").value<QColor>(), QColor(0xFF067FD0));

        // Its tooltip describes it, the King's chip among the words.
        QQuickItem* king = app.item("kingChip", chips.get());
        QCOMPARE(king->property("color").value<QColor>(), QColor(0xFF2A2A2A));
        app.hover(king);
        QTRY_VERIFY(app.root().tooltips()->isShown());
    }

    void statisticsShowTheSavedRecords_data() {
        QTest::addColumn<FormFactor>("formFactor");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("desktop") << FormFactor::desktop << QSize(1920, 1080);
        QTest::newRow("phone") << FormFactor::phone << QSize(540, 1170);
    }

    void statisticsShowTheSavedRecords() {
        QFETCH(FormFactor, formFactor);
        QFETCH(QSize, windowSize);
        AppInstance app({.formFactor = formFactor, .windowSize = windowSize, .saveFileText = profileText(threeRoundsPlayed())});
        QVERIFY(app.openMenuScreen("statistics"));
        QQuickItem* screen = app.page("screen");

        QCOMPARE(statisticsEntries(screen), threeRoundsEntries);
        // Even a phone's narrow graph leaves room for the two leaders.
        QCOMPARE(segmentsOf(app.item("pieceUsageGraph", screen)), (QStringList{"Scout 50", "Rook 30", "... 1"}));
        QCOMPARE(segmentsOf(app.item("effectUsageGraph", screen)), (QStringList{"Damage 12", "Heal 4"}));

        // The screen follows the holder.
        app.root().statisticsHolder().incrementRoundsPlayed();
        // Read right after the call, without a wait: the new total has to be on the screen as soon
        // as it is counted, going from 3 to 4.
        QVERIFY(statisticsEntries(screen).contains("Cumulative Statistics: Rounds played: 4"));
    }

    // The kept rounds, newest first, each as it ended, and "Play again" starts a round on its seed.
    // A row that cannot be watched (or played again) says why on hover of its disabled button, and
    // rows of one second keep names of their own.
    void theHistoryListsTheKeptRoundsAndPlaysOneAgain() {
        {
            AppInstance empty({.savedPlayerName = "Tess"});
            QVERIFY(empty.openMenuScreen("history"));
            QVERIFY(shownNames(empty.page("screen")).contains("No rounds yet"));
            bool titled = false;
            walkShown(empty.page("screen"), [&](QQuickItem* item) { titled = titled || item->property("text") == "Round History"; });
            QVERIFY(titled);
        }
        AppInstance app({.savedPlayerName = "Tess"});
        const std::filesystem::path folder = app.root().keptRoundHolder().keptLogsFolder();
        using namespace std::chrono;
        const sys_days day = year(2026) / December / 16;
        const sys_seconds lostAt = day + hours(8) + minutes(12) + seconds(5);
        const std::string version(gameVersion());
        kept_round_logs::keep(folder, ActionLog{4242, {}, version, RoundResult{false, 4}}, lostAt);
        // Same seed and same second as the one above, so only the result tells the two apart. The
        // one kept later counts as the second: it is listed first and its name ends in ", 2".
        kept_round_logs::keep(folder, ActionLog{4242, {}, version, RoundResult{false, 6}}, lostAt);
        // The newest round is kept after two older ones, so the list has to sort by time, not by
        // the order of writing.
        kept_round_logs::keep(folder, ActionLog{77, {}, version, RoundResult{true, 24}}, day + hours(9));
        // An older log that names neither a version nor an end, one of another version, one of
        // this version without its end, and one this version cannot read.
        kept_round_logs::keep(folder, ActionLog{5, {}, "", std::nullopt}, day + hours(7));
        kept_round_logs::keep(folder, ActionLog{6, {}, "0.0.9", RoundResult{true, 30}}, day + hours(6));
        kept_round_logs::keep(folder, ActionLog{8, {}, version, std::nullopt}, day + hours(5) + minutes(30));
        {
            // Time and seed of this log stand only in its file name, as its text is unreadable:
            // the stamp gives 05:00 UTC and the 31 the seed its row shows. The block closes the
            // stream, so the file is complete before the screen opens.
            std::ofstream future(folder / ("round-" + utcFileStamp(day + hours(5)) + "-31.txt"));
            future << "vorrald-round 99\n";
        }
        // The logs are stamped in UTC and the screen shows local time, so the expected texts are
        // converted as well and hold in each time zone.
        const auto local = [](sys_seconds time, const char* format = "yyyy-MM-dd HH:mm:ss") {
            return QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count()).toString(format);
        };
        QVERIFY(app.openMenuScreen("history"));
        QQuickItem* screen = app.page("screen");
        const QStringList names = shownNames(screen);
        const QString lost = "Round of " + local(lostAt) + ": You lost!, Turns survived: ";
        const QStringList rows{
            "Round of " + local(day + hours(9)) + ": You won!, Turns survived: 24, Seed: 77",
            lost + "6, Seed: 4242, 2",
            lost + "4, Seed: 4242",
            "Round of " + local(day + hours(7)) + ": Seed: 5",
            "Round of " + local(day + hours(6)) + ": You won!, Turns survived: 30, Seed: 6",
            "Round of " + local(day + hours(5) + minutes(30)) + ": Seed: 8",
            "Round of " + local(day + hours(5)) + ": This round's log cannot be read, Seed: 31",
        };
        // Each row has to come later in the list than the one before. A missing row gives -1,
        // which is never greater than "at", so it fails too, even as the first.
        qsizetype at = -1;
        for (const QString& row : rows) {
            QVERIFY2(names.indexOf(row) > at, qPrintable(row + " in " + names.join(" | ")));
            at = names.indexOf(row);
        }
        // The number in a button's name is its row, counted from 0 at the newest: 1 is the later
        // of the two rounds from one second, 2 the earlier.
        QCOMPARE(accessibleNameOf(app.item("watch-1", screen)), "Watch: round of " + local(lostAt) + ", 2");
        QCOMPARE(accessibleNameOf(app.item("watch-2", screen)), "Watch: round of " + local(lostAt));
        QCOMPARE(names.count("Play again: seed 4242"), 2);
        QVERIFY(!names.contains("No rounds yet"));
        // The unreadable row shows when and its seed, and why there is nothing more.
        QStringList texts;
        const QList<QQuickItem*> historyRows = shownItems(screen, "historyRow");
        QCOMPARE(historyRows.size(), rows.size());
        walkShown(historyRows[6], [&](QQuickItem* item) { texts << item->property("text").toString(); });
        QVERIFY2(texts.contains("This round's log cannot be read"), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(local(day + hours(5), "yyyy-MM-dd HH:mm") + "  ·  Seed: 31"), qPrintable(texts.join(" | ")));

        // Each disabled button says why on hover, without the enabled buttons' sound.
        TooltipProvider* tooltips = app.root().tooltips();
        // Gives the tooltip's texts joined by " | ", an empty string when none is shown, or "(not
        // still)" when the button is missing or keeps moving, which matches none of the expected
        // texts.
        const auto tooltipOn = [&](const QString& button) {
            QQuickItem* item = app.item(button, screen);
            if (!item || !app.waitUntilStill(item)) return QStringLiteral("(not still)");
            app.hover(item);
            QStringList shown;
            walkShown(app.item("tooltipLayer"), [&](QQuickItem* text) {
                if (text->inherits("QQuickText") && !text->property("text").toString().isEmpty()) shown << text->property("text").toString();
            });
            return tooltips->isShown() ? shown.join(" | ") : QString();
        };
        // Forgets the sounds of getting here, so the check after the loop sees those of the hovers
        // alone.
        app.played().clear();
        // The numbers follow the rows above: 3 names no version and counts as an earlier one, 4
        // names another version, 5 is of this version but has no result, and 6 is unreadable.
        const QList<std::pair<QString, QString>> reasons{
            {"watch-3", "Cannot be watched | Played with an earlier version of the game"},
            {"watch-4", "Cannot be watched | Played with version 0.0.9 of the game"},
            {"watch-5", "Cannot be watched | This round ended before results were kept"},
            {"watch-6", "Cannot be watched | This round's log cannot be read"},
            {"playAgain-6", "Cannot be played again | This round's log cannot be read"},
        };
        for (const auto& [button, reason] : reasons) {
            QVERIFY(!app.item(button, screen)->property("isEnabled").toBool());
            QCOMPARE(tooltipOn(button), reason);
        }
        // Has to stand before the next hover, which is over an enabled button and may play its
        // sound.
        QCOMPARE(app.played(), QStringList{});
        QCOMPARE(tooltipOn("watch-0"), QString());

        // Row 1 is one of the rounds with seed 4242, the number the new round's session has to
        // carry.
        QQuickItem* again = app.item("playAgain-1", screen);
        QVERIFY(again && app.waitUntilStill(again));
        app.click(again);
        QTRY_VERIFY_WITH_TIMEOUT(app.item("gameRoute"), appTimeoutMs);
        QObject* session = app.item("gameRoute")->property("session").value<QObject*>();
        QTRY_COMPARE_WITH_TIMEOUT(session->property("roundSeed").toDouble(), 4242.0, appTimeoutMs);
    }
};

VORRALD_TEST_CASE(RecordsScreensTest)
#include "records_screens_test.moc"
