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

// What the game-over dialog reports of a finished round, and what leaving it records. The rows
// compare the round with the best round as it stood when the round ended: leaving merges the
// round into the best round, and a row must not stop being a new high because of that.
//
// Leaving a finished round (the dialog's "Continue", or the route's back request, both through
// the session's `leaveRequested`) merges the round into the best round and then saves the
// profile. Both run on the application's holders, so they finish after the round and this
// report are gone.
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
    // to the menu, and on which this report records the round. Nothing while the round goes on.
    Q_INVOKABLE void continueRound();

Q_SIGNALS:
    void sessionChanged();
    void changed();

private:
    void roundChanged();
    void roundLeft();

    QPointer<RoundSession> session_;
    // The best round as it was when the round ended; none before.
    std::optional<Statistics> bestAtEnd_;
    bool recorded_ = false;
    std::vector<Subscription> subscriptions_;
    QMetaObject::Connection changedConnection_;
    QMetaObject::Connection leaveConnection_;
};

}  // namespace vorrald
