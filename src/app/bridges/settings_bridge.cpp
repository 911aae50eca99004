/*
 * Passes the settings provider's notifications on as changed(). Each switch copies the current
 * settings, alters one field and hands the whole copy to update(), so that the other fields keep
 * their values.
 */
#include "bridges/settings_bridge.h"

#include "profile/game_settings.h"

namespace vorrald {

SettingsBridge::SettingsBridge(GameSettingsProvider& settings, QObject* parent) : QObject(parent), settings_(settings) {
    listener_ = Subscription::to(settings_, [this] { Q_EMIT changed(); });
}

void SettingsBridge::cycleBattleSpeed() {
    GameSettings next = settings_.settings();
    next.battleSpeed = battle_speed::next(next.battleSpeed);
    settings_.update(next);
}

void SettingsBridge::toggleEnemyForecast() {
    GameSettings next = settings_.settings();
    next.enemyForecast = !next.enemyForecast;
    settings_.update(next);
}

}  // namespace vorrald
