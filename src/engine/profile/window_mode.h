#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vorrald {

enum class WindowMode { fullscreen, windowed };

// The texts under which the window mode is stored in the profile.
struct WindowModeUtil {
    static constexpr std::array<std::pair<WindowMode, std::string_view>, 2> texts{{
        {WindowMode::fullscreen, "fullscreen"},
        {WindowMode::windowed, "windowed"},
    }};

    static constexpr std::string_view toText(WindowMode mode) {
        for (const auto& [m, text] : texts)
            if (m == mode) return text;
        return {};
    }

    // None for any text but the two known ones.
    static constexpr std::optional<WindowMode> fromText(std::string_view text) {
        for (const auto& [mode, t] : texts)
            if (t == text) return mode;
        return std::nullopt;
    }
};

}  // namespace vorrald
