#pragma once

#include <string_view>

namespace vorrald {
class HeadlessRound;
}

namespace vorrald::sim {

// The simulator's bots. They act only between turns and only through the round controller's
// actions, as a player would.
enum class Policy { idle, greedy, guard };

// What the greedy and the guard bots do, for the help text.
extern const std::string_view greedyRules;
extern const std::string_view guardRules;

// Spends the planning phase of the current turn as the policy says.
void planTurn(Policy policy, HeadlessRound& session);

}  // namespace vorrald::sim
