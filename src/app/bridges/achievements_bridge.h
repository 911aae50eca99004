#pragma once

#include <QObject>
#include <QList>
#include <QQmlEngine>

#include "bridges/record_views.h"
#include "profile/achievements_provider.h"
#include "util/subscription.h"

namespace vorrald {

// The achievements, for the views (QML name AchievementsProvider), each an AchievementView.
class AchievementsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QList<vorrald::AchievementView> achievements READ achievements NOTIFY changed)
    Q_PROPERTY(QList<vorrald::AchievementView> newAchievements READ newAchievements NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString completionLabel READ completionLabel NOTIFY changed)
    Q_PROPERTY(bool isAllComplete READ isAllComplete NOTIFY changed)

public:
    explicit AchievementsBridge(AchievementsProvider& achievements, QObject* parent = nullptr);

    // The share of complete achievements as a whole percentage, truncated: "10%" for 2 of 19.
    static QString completionLabelOf(std::size_t complete, std::size_t total);

    // The collection's size, which never changes: views key their items by index on it.
    int count() const { return int(achievements_.achievements().achievements.size()); }
    // In collection order.
    QList<AchievementView> achievements() const;
    // Those completed in the last finished round and not looked at yet, in collection order.
    QList<AchievementView> newAchievements() const;
    static QList<AchievementView> newAchievementsOf(const Achievements& achievements);
    double progress() const { return achievements_.achievements().progress(); }
    QString completionLabel() const;
    bool isAllComplete() const;

    // The achievement of that name; the empty view for an unknown name.
    Q_INVOKABLE vorrald::AchievementView achievement(const QString& name) const;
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
    Subscription listener_;
};

}  // namespace vorrald
