#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "keeping/kept_round_logs.h"

namespace vorrald {

// One kept round as the history lists it. `name` is what a screen reader says of the row ("Round
// of 2026-12-16 08:12:05: You lost!, Turns survived: 4, Seed: 4242"), `when` the local time to the
// minute ("2026-12-16 08:12"); `outcome` ("You lost!") is empty and `turns` -1 when the log does
// not say. `readable`: this version can read the log; `watchable`: it played it to its end. The
// reasons are empty when the round can be watched or played again. Of rows that end in the same
// second, each after the first has its names end in ", 2", ", 3"...
struct RoundHistoryRow {
    Q_GADGET
    QML_VALUE_TYPE(historyRound)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(QString outcome MEMBER outcome)
    Q_PROPERTY(int turns MEMBER turns)
    Q_PROPERTY(double seed MEMBER seed)
    Q_PROPERTY(bool readable MEMBER readable)
    // "Play again: seed 4242", "Watch: round of 2026-12-16 08:12:05".
    Q_PROPERTY(QString playAgainName MEMBER playAgainName)
    Q_PROPERTY(QString watchName MEMBER watchName)
    Q_PROPERTY(QString file MEMBER file)
    Q_PROPERTY(bool watchable MEMBER watchable)
    Q_PROPERTY(QString whyNotWatchable MEMBER whyNotWatchable)
    Q_PROPERTY(QString whyNotPlayable MEMBER whyNotPlayable)

public:
    QString name, when, outcome;
    int turns = -1;
    double seed = 0;
    bool readable = false;
    QString playAgainName, watchName, file;
    bool watchable = false;
    QString whyNotWatchable, whyNotPlayable;
    bool operator==(const RoundHistoryRow&) const = default;
};

// The round history screen's rows: the kept logs of the last rounds, newest first, each as the
// round recorded it when it ended. Read once, when the screen is made.
class RoundHistory : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QList<vorrald::RoundHistoryRow> rounds READ rounds CONSTANT)

public:
    using QObject::QObject;

    // The rows of the kept logs as `kept_round_logs::list` gives them, newest first.
    static QList<RoundHistoryRow> rowsOf(const std::vector<kept_round_logs::Entry>& entries);

    QList<RoundHistoryRow> rounds() const { return rounds_; }

    // The logs are listed from the folder of the engine's kept-round holder (`keptRoundHolderOf`).
    void classBegin() override;
    void componentComplete() override {}

private:
    QList<RoundHistoryRow> rounds_;
};

}  // namespace vorrald
