#pragma once

#include <QObject>
#include <QQmlEngine>

#include "profile/game_settings.h"
#include "util/subscription.h"

namespace vorrald {

// The settings beside the profile, for the views (QML name SettingsProvider). Each change is
// written at once.
class SettingsBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(int battleSpeed READ battleSpeed NOTIFY changed)
    Q_PROPERTY(bool enemyForecast READ enemyForecast NOTIFY changed)
    Q_PROPERTY(bool muteWhenUnfocused READ muteWhenUnfocused NOTIFY changed)

public:
    explicit SettingsBridge(GameSettingsProvider& settings, QObject* parent = nullptr);

    int battleSpeed() const { return settings_.settings().battleSpeed; }
    bool enemyForecast() const { return settings_.settings().enemyForecast; }
    bool muteWhenUnfocused() const { return settings_.settings().muteWhenUnfocused; }

    // 1x, 2x, 4x, then 1x again.
    Q_INVOKABLE void cycleBattleSpeed();
    Q_INVOKABLE void toggleEnemyForecast();

Q_SIGNALS:
    void changed();

private:
    GameSettingsProvider& settings_;
    Subscription listener_;
};

}  // namespace vorrald
