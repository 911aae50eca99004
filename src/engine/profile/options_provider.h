#pragma once

#include <optional>

#include "async/task.h"
#include "audio/audio_service.h"
#include "platform/desktop_window.h"
#include "profile/options.h"
#include "util/base_provider.h"
#include "util/logger.h"

namespace vorrald {

// Keeps the options in force and applies a new set to the desktop window and to the audio.
class OptionsProvider : public BaseProvider {
public:
    // The aspect ratio the window keeps when the options leave it to the window (none).
    static constexpr double defaultWindowAspectRatio = 16.0 / 9.0;

    // `window` is null where there is no desktop window (phones): the options then leave the
    // window alone.
    OptionsProvider(AudioService& audio, DesktopWindow* window, Logger& logger)
        : audio_(audio), window_(window), logger_(logger) {}

    // A copy: nobody changes the options in force behind the holder's back.
    Options options() const { return options_; }

    // Applies the options to the window (full screen, or windowed at the ratio below the title bar)
    // and to the volumes, stores them and notifies once. A window manager that fails is logged and
    // does not keep the volumes or the options from taking effect.
    Task<void> updateOptions(Options newOptions);

private:
    Task<void> adjustWindow(WindowMode mode, std::optional<double> aspectRatio,
                            std::optional<double> previousAspectRatio);

    AudioService& audio_;
    DesktopWindow* window_;
    Logger& logger_;
    Options options_;
};

}  // namespace vorrald
