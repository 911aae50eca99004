#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include "profile/achievements_provider.h"

namespace vorrald {

// The achievements, for the views (QML name AchievementsProvider). An achievement travels as a
// map {name, badgeText, description, icon, target, progress, isComplete, isNew, hasProgressBar,
// progressFraction, progressLabel}: the details show a progress bar (of progressFraction, labelled
// "12 / 20") only for a target of 2 or more, else "Achieved" or "Not achieved".
class AchievementsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QVariantList achievements READ achievements NOTIFY changed)
    Q_PROPERTY(QVariantList newAchievements READ newAchievements NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString completionLabel READ completionLabel NOTIFY changed)
    Q_PROPERTY(bool isAllComplete READ isAllComplete NOTIFY changed)

public:
    explicit AchievementsBridge(AchievementsProvider& achievements, QObject* parent = nullptr);
    ~AchievementsBridge() override;

    static QVariantMap achievementView(const Achievement& achievement);
    // The share of complete achievements as a whole percentage, truncated: "10%" for 2 of 19.
    static QString completionLabelOf(std::size_t complete, std::size_t total);

    // The collection's size, which never changes: views key their items by index on it.
    int count() const { return int(achievements_.achievements().achievements.size()); }
    // In collection order.
    QVariantList achievements() const;
    // Those completed in the last finished round and not looked at yet, in collection order.
    QVariantList newAchievements() const;
    double progress() const { return achievements_.achievements().progress(); }
    QString completionLabel() const;
    bool isAllComplete() const;

    // The achievement of that name; empty for an unknown name.
    Q_INVOKABLE QVariantMap achievement(const QString& name) const;
    // The player has looked at it: its "NEW!" mark goes.
    Q_INVOKABLE void markAchievementAsSeen(const QString& name);
    // Pressing an achievement's tile: marks it as seen, then returns the new selection: none ("")
    // when it was the selected one, else its name.
    Q_INVOKABLE QString selectAchievement(const QString& name, const QString& selected);

Q_SIGNALS:
    void changed();

private:
    const Achievement* find(const QString& name) const;

    AchievementsProvider& achievements_;
    BaseProvider::ListenerId listener_;
};

}  // namespace vorrald
