#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "round/kept_round_logs.h"

namespace vorrald {

// The round history screen's rows: the kept logs of the last rounds, newest first, each as the
// round recorded it when it ended. Read once, when the screen is made.
class RoundHistory : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // {name ("Round of 2026-12-16 08:12:05: You lost!, Turns survived: 4, Seed: 4242"), when
    // ("2026-12-16 08:12", local time), outcome ("You lost!", empty when the log does not say),
    // turns (-1 when it does not say), seed, readable (this version can read the log),
    // playAgainName ("Play again: seed 4242"), watchName ("Watch: round of 2026-12-16 08:12:05"),
    // file, watchable (this version played it to its end), whyNotWatchable and
    // whyNotPlayable (empty when it can be)}. Of rows that end in the same second, each after
    // the first has its names end in ", 2", ", 3"...
    Q_PROPERTY(QVariantList rounds READ rounds CONSTANT)

public:
    using QObject::QObject;

    // The rows of the kept logs as `kept_round_logs::list` gives them, newest first.
    static QVariantList rowsOf(const std::vector<kept_round_logs::Entry>& entries);

    QVariantList rounds() const { return rounds_; }

    void classBegin() override;
    void componentComplete() override {}

private:
    QVariantList rounds_;
};

}  // namespace vorrald
