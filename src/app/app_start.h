#pragma once

#include <functional>

#include "async/task.h"

class QQmlApplicationEngine;

namespace vorrald {

class AppRoot;
class AudioService;

// The start of the game once its holders exist: the root view is built and its window shown (on a
// desktop at the start-up ratio, on a phone in immersive portrait), and only then is the audio
// loaded, so that slow audio never keeps the window hidden; a sound asked for meanwhile loads by
// itself; `afterFirstFrame` runs then too, before the audio. When the root view does not load, the
// application exits with code 1.
Task<void> startGame(AudioService& audio, AppRoot& root, QQmlApplicationEngine& engine,
                     std::function<void()> afterFirstFrame = {});

}  // namespace vorrald
