#pragma once

#include <string_view>

namespace vorrald::sim {

class RoundSession;

// The simulator's bots. Both act only between turns and only through the round controller's
// actions, as a player would.
enum class Policy { idle, greedy };

// What the greedy bot does, for the help text.
extern const std::string_view greedyRules;

// Spends the planning phase of the current turn as the policy says.
void planTurn(Policy policy, RoundSession& session);

}  // namespace vorrald::sim
