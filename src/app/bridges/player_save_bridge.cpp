#include "bridges/player_save_bridge.h"

#include "app_root.h"
#include "async/detached.h"

namespace vorrald {

PlayerSaveBridge::PlayerSaveBridge(PlayerSaveProvider& playerSave, StartupProvider& startup, Logger& logger, QObject* parent)
    : QObject(parent), playerSave_(playerSave), startup_(startup), logger_(logger) {
    listener_ = playerSave_.addListener([this] { playerSaveChanged(); });
    startupListener_ = startup_.addListener([this] { emit changed(); });
}

PlayerSaveBridge::~PlayerSaveBridge() {
    playerSave_.removeListener(listener_);
    startup_.removeListener(startupListener_);
}

void PlayerSaveBridge::playerSaveChanged() {
    // The holder tells only that saving started or ended; an end with an error is a failure.
    const bool ended = wasSaving_ && !playerSave_.isSaving();
    wasSaving_ = playerSave_.isSaving();
    emit changed();
    if (ended && playerSave_.lastSaveError()) emit saveFailed();
}

PlayerSaveBridge* PlayerSaveBridge::create(QQmlEngine*, QJSEngine*) { return AppRoot::singleton(&AppRoot::playerSave); }

QString PlayerSaveBridge::playerName() const {
    const auto& save = playerSave_.playerSave();
    return save ? QString::fromStdString(save->playerName) : QString();
}

QString PlayerSaveBridge::unreadableProfileReason() const {
    const auto& unreadable = playerSave_.unreadableProfile();
    return unreadable ? QString::fromStdString(unreadable->reason) : QString();
}

QString PlayerSaveBridge::unreadableProfileKeptAt() const {
    const auto& unreadable = playerSave_.unreadableProfile();
    return unreadable ? QString::fromStdString(unreadable->setAsidePath.string()) : QString();
}

QString PlayerSaveBridge::lastSaveError() const {
    const auto& error = playerSave_.lastSaveError();
    return error ? QString::fromStdString(*error) : QString();
}

bool PlayerSaveBridge::createSave(const QString& text) {
    const QString name = playerNameFrom(text).left(maxNameLength);
    if (playerSave_.isSaving() || name.isEmpty()) return false;
    startDetached(playerSave_.createSave(name.toStdString()), logger_, "PlayerSaveProvider");
    return true;
}

}  // namespace vorrald
