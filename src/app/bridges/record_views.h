#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "catalog/kind_catalog.h"
#include "profile/achievement.h"
#include "profile/statistics.h"

namespace vorrald {

// The counts below are QML's numbers (doubles, exact up to 2^53) rather than 64-bit integers,
// which Qt 6.4's QML tooling does not know as a type.

// How often one kind was used.
struct UsageEntry {
    Q_GADGET
    QML_VALUE_TYPE(usageEntry)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double count MEMBER count)

public:
    QString name;
    double count = 0;
    bool operator==(const UsageEntry&) const = default;
};

// A record's usage of kinds, largest count first (equal counts in the order they were first
// counted), as the usage graphs take it.
struct UsageList {
    Q_GADGET
    QML_VALUE_TYPE(usageList)
    Q_PROPERTY(QList<vorrald::UsageEntry> entries MEMBER entries)
    Q_PROPERTY(bool isEmpty READ isEmpty)

public:
    static UsageList of(const UsageCounts& usage);
    // The counts again, in the list's order.
    UsageCounts counts() const;
    bool isEmpty() const { return entries.isEmpty(); }

    QList<UsageEntry> entries;
    bool operator==(const UsageList&) const = default;
};

// A statistics record: its ten counters, looked up by their save-file keys ("turnsSurvived" ...
// "roundsPlayed"), so that the screens name each counter as the file does, and its usage.
class StatisticsRecord {
    Q_GADGET
    QML_VALUE_TYPE(statisticsRecord)
    Q_PROPERTY(vorrald::UsageList pieceUsage READ pieceUsage)
    Q_PROPERTY(vorrald::UsageList effectUsage READ effectUsage)

public:
    StatisticsRecord() = default;
    explicit StatisticsRecord(const Statistics& record);

    // 0 for a key that names no counter.
    Q_INVOKABLE double counter(const QString& key) const;
    UsageList pieceUsage() const { return pieceUsage_; }
    UsageList effectUsage() const { return effectUsage_; }

    bool operator==(const StatisticsRecord&) const = default;

private:
    Statistics counters_;
    UsageList pieceUsage_, effectUsage_;
};

// One achievement as its tile, chip and details show it. The details show a progress bar (of
// progressFraction, labelled "12 / 20") only for a target of 2 or more, else "Achieved" or "Not
// achieved". The empty view (no name) stands for none.
struct AchievementView {
    Q_GADGET
    QML_VALUE_TYPE(achievementView)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString badgeText MEMBER badgeText)
    Q_PROPERTY(vorrald::DescriptionView description MEMBER description)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)
    Q_PROPERTY(int target MEMBER target)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(bool isComplete MEMBER isComplete)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(bool hasProgressBar MEMBER hasProgressBar)
    Q_PROPERTY(double progressFraction MEMBER progressFraction)
    Q_PROPERTY(QString progressLabel MEMBER progressLabel)

public:
    static AchievementView of(const Achievement& achievement);

    QString name, badgeText;
    DescriptionView description;
    KindIcon icon;
    int target = 0;
    double progress = 0;
    bool isComplete = false, isNew = false, hasProgressBar = false;
    double progressFraction = 0;
    QString progressLabel;
    bool operator==(const AchievementView&) const = default;
};

}  // namespace vorrald
