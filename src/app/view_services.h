#pragma once

#include <QObject>

#include "platform/environment.h"

namespace vorrald {

class AudioService;
class GlobalAnimationProvider;
class KeptRoundProvider;
class Logger;
class OptionsProvider;
class PlayerSaveBridge;
class PlayerSaveProvider;
class StartupBridge;
class TooltipProvider;
struct RoundServices;

// What an object that QML creates may ask of the application whose engine made it, one service a
// call, so that each type asks for the few it uses. Qt 6.4 gives such objects no constructor
// arguments, so they ask once the engine is known (`classBegin`). Each stops the application when
// the engine serves none: an object made by an engine that was never served an application is a fault
// of the program.
AudioService& audioOf(const QObject& object);
Logger& loggerOf(const QObject& object);
FormFactor formFactorOf(const QObject& object);
GlobalAnimationProvider& animationOf(const QObject& object);
TooltipProvider& tooltipsOf(const QObject& object);
// The profile and start-up state as the views follow them.
PlayerSaveBridge& playerSaveOf(const QObject& object);
StartupBridge& startupOf(const QObject& object);
// The holders themselves, for what changes them.
OptionsProvider& optionsHolderOf(const QObject& object);
PlayerSaveProvider& playerSaveHolderOf(const QObject& object);
KeptRoundProvider& keptRoundHolderOf(const QObject& object);
// All that a round uses of the application.
const RoundServices& roundServicesOf(const QObject& object);

}  // namespace vorrald
