#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

#include "game/round_session.h"
#include "profile/statistics.h"
#include "util/subscription.h"

namespace vorrald {

// One line of the game-over statistics: this round's value of a per-round counter, marked as a
// new high when it beats the best round.
struct RoundStatisticsRow {
    QString label;
    qint64 value = 0;
    bool newHigh = false;
    friend bool operator==(const RoundStatisticsRow&, const RoundStatisticsRow&) = default;
};

// What the game-over dialog reports of a finished round. The round was recorded as it ended (merged
// into the best round, the profile saved) before the dialog shows: the rows compare it with the
// best round as it stood before that merge, so that a row is still a new high.

class RoundReport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The namespace is spelled out: QML's tooling matches a property's type by the name moc records.
    Q_PROPERTY(vorrald::RoundSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    // {label ("Turns survived:"), value, newHigh, name ("Turns survived: 3")}, in the fixed order.
    Q_PROPERTY(QVariantList statistics READ statistics NOTIFY changed)
    // The round's usage, {name, count} largest first, as the usage graphs take it.
    Q_PROPERTY(QVariantList pieceUsage READ pieceUsage NOTIFY changed)
    Q_PROPERTY(QVariantList effectUsage READ effectUsage NOTIFY changed)
    // Achievements completed in this round and not yet seen, in collection order.
    Q_PROPERTY(QVariantList newAchievements READ newAchievements NOTIFY changed)

public:
    using QObject::QObject;

    // The eight per-round counters of `round` against `best`; a row is a new high only when the
    // best is strictly lower.
    static std::vector<RoundStatisticsRow> statisticsRows(const Statistics& round, const Statistics& best);

    RoundSession* session() const { return session_; }
    void setSession(RoundSession* session);

    bool finished() const;
    bool won() const;
    QVariantList statistics() const;
    QVariantList pieceUsage() const;
    QVariantList effectUsage() const;
    QVariantList newAchievements() const;

    // Leaves the finished round: the session's back request, which the route answers by returning
    // to the menu. Nothing while the round goes on.
    Q_INVOKABLE void continueRound();

Q_SIGNALS:
    void sessionChanged();
    void changed();

private:
    void roundChanged();

    QPointer<RoundSession> session_;
    std::vector<Subscription> subscriptions_;
    QMetaObject::Connection changedConnection_;
};

}  // namespace vorrald
