#pragma once

// Every event kind of the catalogue.
#include "events/board_events.h"
#include "events/combat_events.h"
#include "events/economy_events.h"
#include "events/effect_events.h"
#include "events/turn_events.h"
#include "events/xp_events.h"
