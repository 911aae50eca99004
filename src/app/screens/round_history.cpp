#include "screens/round_history.h"

#include <QDateTime>

#include "round/kept_round_provider.h"
#include "util/game_version.h"
#include "view_services.h"

namespace vorrald {

QVariantMap RoundHistory::rowOf(const kept_round_logs::Entry& entry) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(entry.endedAt.time_since_epoch()).count();
    const QString when = QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString seed = QString::number(entry.log.seed);
    QString outcome;
    qint64 turns = -1;
    QString summary;
    if (entry.log.result) {
        outcome = entry.log.result->won ? QStringLiteral("You won!") : QStringLiteral("You lost!");
        turns = entry.log.result->turnsSurvived;
        summary = outcome + QStringLiteral(", Turns survived: ") + QString::number(turns) + QStringLiteral(", ");
    }
    return {{"name", QStringLiteral("Round of ") + when + QStringLiteral(": ") + summary + QStringLiteral("Seed: ") + seed},
            {"when", when},
            {"outcome", outcome},
            {"turns", turns},
            {"seed", double(entry.log.seed)},
            {"playAgainName", QStringLiteral("Play again: seed ") + seed},
            {"watchName", QStringLiteral("Watch: round of ") + when},
            {"file", QString::fromStdString(entry.file.string())},
            // Another version's rules may play the log otherwise.
            {"watchable", entry.log.gameVersion == gameVersion() && entry.log.result.has_value()}};
}

void RoundHistory::classBegin() {
    for (const kept_round_logs::Entry& entry :
         kept_round_logs::list(viewServicesOf(*this).round.keptRound.keptLogsFolder()))
        rounds_.push_back(rowOf(entry));
}

}  // namespace vorrald
