#pragma once

#include <QObject>

#include "game/round_services.h"
#include "platform/environment.h"

namespace vorrald {

class GlobalAnimationProvider;
class OptionsProvider;
class PlayerSaveBridge;
class StartupBridge;
class TooltipProvider;

// What the objects that QML creates use of the application. Qt 6.4 gives them no constructor
// arguments, so they ask the engine that loaded them, once it is known (`classBegin`).
struct ViewServices {
    AudioService& audio;
    Logger& logger;
    FormFactor formFactor;
    GlobalAnimationProvider& animation;
    TooltipProvider& tooltips;
    PlayerSaveBridge& playerSave;
    StartupBridge& startup;
    OptionsProvider& options;
    PlayerSaveProvider& playerSaveHolder;
    RoundServices round;
};

// The services of the engine that loaded `object`. Stops the application when none serves it:
// an object made by an engine that `serveViews` never prepared is a fault of the program.
const ViewServices& viewServicesOf(const QObject& object);

}  // namespace vorrald
