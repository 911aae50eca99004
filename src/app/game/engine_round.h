#pragma once

// The engine's round headers for code that also includes Qt: Qt's `slots` keyword macro would
// otherwise eat the shop's and the inventory's `slots` members.
#pragma push_macro("slots")
#undef slots
#include "model/game_state.h"
#include "round/game_meta_provider.h"
#include "round/battle_speed.h"
#include "round/game_provider.h"
#pragma pop_macro("slots")
