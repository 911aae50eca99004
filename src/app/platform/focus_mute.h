#pragma once

#include <QObject>

#include "util/subscription.h"

namespace vorrald {

class AudioService;
class GameSettingsProvider;

// Silences the game while its window is not the active one, when the settings ask for it.
class FocusMute : public QObject {
public:
    FocusMute(AudioService& audio, GameSettingsProvider& settings, QObject* parent = nullptr);
    ~FocusMute() override;

    // Whether the application is the active one; the application's state says so when there is one.
    void setActive(bool active);

private:
    void apply();

    AudioService& audio_;
    GameSettingsProvider& settings_;
    bool active_ = true;
    Subscription listener_;
};

}  // namespace vorrald
