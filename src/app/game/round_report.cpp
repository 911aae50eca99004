/*
 * Stores no results: the getters read the session each time they are asked, and answer false or an
 * empty list while there is none. Setting a session drops the links to the old one, then listens
 * to the new one's meta state and to the two shared record holders. All three end in the one
 * changed signal, on which bindings read the getters again.
 */
#include "game/round_report.h"

#include <array>

#include "bridges/achievements_bridge.h"
#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"

namespace vorrald {

std::vector<RoundStatisticsRow> RoundReport::statisticsRows(const Statistics& round, const Statistics& best) {
    std::vector<RoundStatisticsRow> rows;
    rows.reserve(roundReportRows.size());
    for (const RoundReportRow& row : roundReportRows) {
        const std::int64_t value = round.*row.counter;
        const QString label = QString::fromLatin1(row.label.data(), qsizetype(row.label.size()));
        // Strict comparison: 12 against a best of 11 is a new high, 12 against 12 is not.
        rows.push_back({label, double(value), best.*row.counter < value});
    }
    return rows;
}

void RoundReport::setSession(RoundSession* session) {
    if (session == session_) return;
    disconnect(changedConnection_);
    subscriptions_.clear();
    session_ = session;
    if (session_) {
        // The session must already have been through classBegin, which fills in its services and
        // makes its round.
        const RoundServices& services = session_->services();
        changedConnection_ = connect(session_, &RoundSession::metaStateChanged, this, &RoundReport::roundChanged);
        // A watched round's own records change with its meta state.
        subscriptions_.push_back(Subscription::to(services.statistics, [this] { roundChanged(); }));
        subscriptions_.push_back(Subscription::to(services.achievements, [this] { roundChanged(); }));
    }
    Q_EMIT sessionChanged();
    roundChanged();
}

void RoundReport::roundChanged() { Q_EMIT changed(); }

bool RoundReport::finished() const { return session_ && session_->finished(); }

bool RoundReport::won() const { return session_ && session_->won(); }

QList<RoundStatisticsRow> RoundReport::statistics() const {
    if (!session_) return {};
    const StatisticsProvider& statistics = session_->statistics();
    // With an old best of 10 and a round of 12, the merged best would be 12 and 12 < 12 marks
    // nothing; the earlier copy still holds 10.
    const std::optional<Statistics>& bestBefore = session_->bestRoundBeforeEnd();
    QList<RoundStatisticsRow> list;
    for (RoundStatisticsRow row :
         statisticsRows(statistics.roundStatistics(), bestBefore ? *bestBefore : statistics.bestRoundStatistics())) {
        // A round watched again sets no record.
        if (session_->watching()) row.newHigh = false;
        list.push_back(row);
    }
    return list;
}

UsageList RoundReport::pieceUsage() const {
    return session_ ? UsageList::of(session_->statistics().roundStatistics().pieceUsage) : UsageList{};
}

UsageList RoundReport::effectUsage() const {
    return session_ ? UsageList::of(session_->statistics().roundStatistics().effectUsage) : UsageList{};
}

QList<AchievementView> RoundReport::newAchievements() const {
    if (!session_ || session_->watching()) return {};
    return AchievementsBridge::newAchievementsOf(session_->achievements().achievements());
}

void RoundReport::continueRound() {
    // The check also covers a missing session, and keeps a call during play from turning into the
    // pause or resume that back() does then.
    if (finished()) session_->back();
}

}  // namespace vorrald
