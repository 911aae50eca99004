#include "profile/options_provider.h"

#include <exception>
#include <string>
#include <utility>

namespace vorrald {

Task<void> OptionsProvider::updateOptions(Options newOptions) {
    const std::optional<double> previousAspectRatio = options_.aspectRatio;
    if (window_) {
        std::string failure;
        try {
            co_await adjustWindow(newOptions.windowMode, newOptions.aspectRatio, previousAspectRatio);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty())
            logger_.log(LogLevel::warning, "could not adjust the window: " + failure, "OptionsProvider");
    }
    audio_.setEffectsVolume(newOptions.masterVolume * newOptions.effectsVolume);
    audio_.setMusicVolume(newOptions.masterVolume * newOptions.musicVolume);
    options_ = std::move(newOptions);
    notifyListeners();
}

Task<void> OptionsProvider::adjustWindow(WindowMode mode, std::optional<double> aspectRatio,
                                         std::optional<double> previousAspectRatio) {
    const WindowSize current = co_await window_->size();
    const double titleBar = co_await window_->titleBarHeight();
    // The area below the title bar gets the ratio.
    const double ratio = aspectRatio.value_or(defaultWindowAspectRatio);
    const WindowSize target{(current.height - titleBar) * ratio, current.height};
    if (mode == WindowMode::fullscreen) {
        co_await window_->setFullScreen(true);
        co_return;
    }
    co_await window_->setFullScreen(false);
    if (aspectRatio != previousAspectRatio) co_await window_->unmaximize();
    // A minimised window may report no height at all; sizing it from that would give it no area
    // or a ratio of 0/0, so it keeps its size until the options are applied again.
    if (!(target.width > 0 && target.height > 0)) {
        logger_.log(LogLevel::warning, "window too small to size: height " + std::to_string(current.height),
                    "OptionsProvider");
        co_return;
    }
    co_await window_->setSize(target);
    co_await window_->setAspectRatio(target.width / target.height);
}

}  // namespace vorrald
