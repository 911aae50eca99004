#pragma once

#include "events/event_resolver.h"
#include "model/game_state.h"

namespace vorrald {

namespace game_event_resolver_service {

// Pawns paid at the end of every turn.
inline constexpr int pawnsPerTurn = 3;
// Experience that makes one rank-up.
inline constexpr int xpPerRank = 3;

// The rule book of a round, last in every resolver chain: it sees each event as the kinds and
// effects on the board left it and attaches the consequences that the rules give every round
// (the turn cycle, the economy, merging and ranks, waves). It only reads the state; the shop's
// offers and the waves are drawn from the random stream it is given.
const RulesResolver& rules();

}  // namespace game_event_resolver_service

// The price of the next upgrade at a level; 0 once the last level is reached.
int shopUpgradeCost(int level);
int inventoryUpgradeCost(int level);

}  // namespace vorrald
