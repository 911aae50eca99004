#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

#include "bridges/record_views.h"
#include "game/round_session.h"
#include "profile/statistics.h"
#include "util/subscription.h"

namespace vorrald {

// One line of the game-over statistics: this round's value of a per-round counter, marked as a
// new high when it beats the best round; `name` ("Turns survived: 3") reads it out.
struct RoundStatisticsRow {
    Q_GADGET
    QML_VALUE_TYPE(roundStatisticsRow)
    Q_PROPERTY(QString label MEMBER label)
    // A QML number, as the record's counts are.
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(bool newHigh MEMBER newHigh)
    Q_PROPERTY(QString name READ name)

public:
    QString label;
    double value = 0;
    bool newHigh = false;
    QString name() const { return label + u' ' + QString::number(qint64(value)); }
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
    // In the fixed order.
    Q_PROPERTY(QList<vorrald::RoundStatisticsRow> statistics READ statistics NOTIFY changed)
    // The round's usage, as the usage graphs take it.
    Q_PROPERTY(vorrald::UsageList pieceUsage READ pieceUsage NOTIFY changed)
    Q_PROPERTY(vorrald::UsageList effectUsage READ effectUsage NOTIFY changed)
    // Achievements completed in this round and not yet seen, in collection order.
    Q_PROPERTY(QList<vorrald::AchievementView> newAchievements READ newAchievements NOTIFY changed)

public:
    using QObject::QObject;

    // The eight per-round counters of `round` against `best`; a row is a new high only when the
    // best is strictly lower.
    static std::vector<RoundStatisticsRow> statisticsRows(const Statistics& round, const Statistics& best);

    RoundSession* session() const { return session_; }
    void setSession(RoundSession* session);

    bool finished() const;
    bool won() const;
    QList<RoundStatisticsRow> statistics() const;
    UsageList pieceUsage() const;
    UsageList effectUsage() const;
    QList<AchievementView> newAchievements() const;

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
