#pragma once
// The game's short sound effects, each a recipe that renders one file.

#include <span>
#include <string_view>

#include "synth.h"

namespace vorrald::audio {

struct EffectRecipe {
    std::string_view file;
    Signal (*render)();
};

// Every effect file the game loads, in the order it loads them.
std::span<const EffectRecipe> effectRecipes();

}  // namespace vorrald::audio
