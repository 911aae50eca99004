/*
 * Turns the list of kept round logs into display rows for the history screen. `classBegin` fetches
 * the entries and hands them to `rowsOf`, which makes one row per entry, even for a log that could
 * not be read, and keeps the order it was given. `whyNotWatchable` supplies the reason text, and a
 * row counts as watchable exactly when that text is empty.
 */
#include "screens/round_history.h"

#include <QDateTime>
#include <QHash>

#include "keeping/kept_round_provider.h"
#include "util/game_version.h"
#include "view_services.h"

namespace vorrald {

namespace {

const QString unreadable = QStringLiteral("This round's log cannot be read");

// Why this version cannot play the log again to the end it recorded; empty when it can.
QString whyNotWatchable(const kept_round_logs::Entry& entry) {
    // This check comes first because the later ones dereference the log. The version is compared
    // before the result, so a log from another version that also lacks a result is reported by its
    // version.
    if (!entry.log) return unreadable;
    // Another version's rules may play the log otherwise.
    if (entry.log->gameVersion != gameVersion())
        return entry.log->gameVersion.empty()
                   ? QStringLiteral("Played with an earlier version of the game")
                   : QStringLiteral("Played with version %1 of the game").arg(QString::fromStdString(entry.log->gameVersion));
    if (!entry.log->result) return QStringLiteral("This round ended before results were kept");
    return {};
}

}  // namespace

QList<RoundHistoryRow> RoundHistory::rowsOf(const std::vector<kept_round_logs::Entry>& entries) {
    QList<RoundHistoryRow> rows;
    // Numbered from the oldest, so that the later of two rounds of one second is the one told apart.
    QHash<QString, int> roundsOfSecond;
    // Walking from the back and prepending each row restores the newest-first order of `entries`.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(entry->endedAt.time_since_epoch()).count();
        const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
        const QString toTheSecond = local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // A missing key starts at 0, so the first round of a second gets 1 and no suffix, and the
        // next two get ", 2" and ", 3". The key is local time without a zone, so rounds an hour
        // apart also share it when the clock is set back.
        const int nth = ++roundsOfSecond[toTheSecond];
        const QString apart = nth > 1 ? QStringLiteral(", ") + QString::number(nth) : QString();
        const QString seed = QString::number(entry->seed);
        QString outcome;
        int turns = -1;
        QString summary;
        // A readable log without a result passes both branches: the outcome stays empty, `turns`
        // stays -1 and the name goes straight on to the seed.
        if (!entry->log) {
            summary = unreadable + QStringLiteral(", ");
        } else if (entry->log->result) {
            outcome = entry->log->result->won ? QStringLiteral("You won!") : QStringLiteral("You lost!");
            turns = int(entry->log->result->turnsSurvived);
            summary = outcome + QStringLiteral(", Turns survived: ") + QString::number(turns) + QStringLiteral(", ");
        }
        const QString whyNot = whyNotWatchable(*entry);
        rows.prepend({
            .name = QStringLiteral("Round of ") + toTheSecond + QStringLiteral(": ") + summary + QStringLiteral("Seed: ") + seed + apart,
            .when = local.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            .outcome = outcome,
            .turns = turns,
            .seed = double(entry->seed),
            .readable = entry->log.has_value(),
            .playAgainName = QStringLiteral("Play again: seed ") + seed,
            .watchName = QStringLiteral("Watch: round of ") + toTheSecond + apart,
            .file = QString::fromStdString(entry->file.string()),
            .watchable = whyNot.isEmpty(),
            .whyNotWatchable = whyNot,
            .whyNotPlayable = entry->log ? QString() : unreadable});
    }
    return rows;
}

// `rounds` is a CONSTANT property with no change signal, so it is filled here, before bindings
// read it.
void RoundHistory::classBegin() { rounds_ = rowsOf(kept_round_logs::list(keptRoundHolderOf(*this).keptLogsFolder())); }

}  // namespace vorrald
