#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "profile/save_json.h"
#include "profile/window_mode.h"

namespace vorrald {

// The player's options: how the window and the viewport look, how loud the game is, and whether
// views slide in. Stored in the profile; the options screen edits a copy in place.
struct Options {
    WindowMode windowMode = WindowMode::fullscreen;
    // Width over height of the viewport; none takes the window's own ratio.
    std::optional<double> aspectRatio;
    double uiScaling = 1.0;
    // Each from 0 to 1.
    double masterVolume = 1.0;
    double effectsVolume = 0.75;
    double musicVolume = 0.75;
    bool screenTransitions = true;

    // Numbers compare by value (0.0 equals -0.0).
    friend bool operator==(const Options&, const Options&) = default;
};

// The options object of the profile, keys in the file's order.
SaveJson optionsToJson(const Options& options);

// Reads the options object; `path` names it in error messages. Types are strict (an integer
// literal where a number with a fraction belongs is refused). Values that no options screen
// produces and that would break the display or the mix are brought back into range: volumes are
// clamped to [0, 1], an interface scale outside [0.5, 2] becomes 1.0 and an aspect ratio outside
// [0.25, 4] becomes none.
Options optionsFromJson(const SaveJson& json, const std::string& path = "options");

}  // namespace vorrald

template <>
struct std::hash<vorrald::Options> {
    std::size_t operator()(const vorrald::Options& options) const noexcept;
};
