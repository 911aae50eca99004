/*
 * Mutes or unmutes the audio from two inputs, the settings and the application's state; a change
 * in either recomputes the result from both.
 */
#include "platform/focus_mute.h"

#include <QGuiApplication>

#include "audio/audio_service.h"
#include "profile/game_settings.h"

namespace vorrald {

FocusMute::FocusMute(AudioService& audio, GameSettingsProvider& settings, QObject* parent)
    : QObject(parent), audio_(audio), settings_(settings) {
    listener_ = Subscription::to(settings_, [this] { apply(); });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { setActive(state == Qt::ApplicationActive); });
}

FocusMute::~FocusMute() {
    // The subscription goes first, so that no settings change can mute the audio again after the
    // unmute below.
    listener_.reset();
    audio_.setMuted(false);
}

void FocusMute::setActive(bool active) {
    active_ = active;
    apply();
}

void FocusMute::apply() { audio_.setMuted(settings_.settings().muteWhenUnfocused && !active_); }

}  // namespace vorrald
