/*
 * Converts the options to and from their JSON object and hashes them. Reading is strict about the
 * window mode but lenient about numbers out of range, which are clamped or replaced so that the
 * rest of the profile stays usable. The hash has to agree with the defaulted equality of Options,
 * so a field added there belongs in all three functions.
 */
#include "profile/options.h"

#include <algorithm>

namespace vorrald {

namespace {

constexpr double minUiScaling = 0.5;
constexpr double maxUiScaling = 2.0;
constexpr double minAspectRatio = 0.25;
constexpr double maxAspectRatio = 4.0;

double volume(double value) { return std::clamp(value, 0.0, 1.0); }

}  // namespace

SaveJson optionsToJson(const Options& options) {
    return SaveJson{
        {"windowMode", WindowModeUtil::toText(options.windowMode)},
        {"aspectRatio", options.aspectRatio ? SaveJson(*options.aspectRatio) : SaveJson(nullptr)},
        {"uiScaling", options.uiScaling},
        {"masterVolume", options.masterVolume},
        {"effectsVolume", options.effectsVolume},
        {"musicVolume", options.musicVolume},
        {"screenTransitions", options.screenTransitions},
    };
}

Options optionsFromJson(const SaveJson& json, const std::string& path) {
    const SaveObject object(json, path);
    Options options;
    const auto mode = WindowModeUtil::fromText(object.string("windowMode"));
    if (!mode) throw SaveFormatError(object.pathOf("windowMode") + ": expected \"fullscreen\" or \"windowed\"");
    options.windowMode = *mode;
    options.aspectRatio = object.optionalFraction("aspectRatio");
    // A ratio outside the bounds falls back to none, not to the nearest bound.
    if (options.aspectRatio && !(*options.aspectRatio >= minAspectRatio && *options.aspectRatio <= maxAspectRatio))
        options.aspectRatio.reset();
    options.uiScaling = object.fraction("uiScaling");
    // The range test is negated so that a NaN, which fails every ordered comparison, also ends up
    // as 1.0.
    if (!(options.uiScaling >= minUiScaling && options.uiScaling <= maxUiScaling)) options.uiScaling = 1.0;
    options.masterVolume = volume(object.fraction("masterVolume"));
    options.effectsVolume = volume(object.fraction("effectsVolume"));
    options.musicVolume = volume(object.fraction("musicVolume"));
    options.screenTransitions = object.boolean("screenTransitions");
    return options;
}

}  // namespace vorrald

std::size_t std::hash<vorrald::Options>::operator()(const vorrald::Options& options) const noexcept {
    // Adding 0.0 turns -0.0 into 0.0, so values that compare equal hash alike.
    const auto number = [](double value) { return std::hash<double>{}(value + 0.0); };
    std::size_t seed = 0;
    // The running seed feeds into each step, so order counts: swapping the effects and music
    // volumes normally changes the result.
    const auto mix = [&seed](std::size_t h) { seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<int>{}(static_cast<int>(options.windowMode)));
    // A missing ratio mixes in a fixed value, so the number of steps stays the same.
    mix(options.aspectRatio ? number(*options.aspectRatio) : std::hash<int>{}(-1));
    mix(number(options.uiScaling));
    mix(number(options.masterVolume));
    mix(number(options.effectsVolume));
    mix(number(options.musicVolume));
    mix(std::hash<bool>{}(options.screenTransitions));
    return seed;
}
