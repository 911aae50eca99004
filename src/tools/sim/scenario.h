#pragma once

#include <iosfwd>

namespace vorrald::sim {

// Runs a scenario script against a fresh round: set-up commands that bypass the player's checks,
// player actions through the round controller, and `show` to print the state as JSON. Returns
// the process exit status: 0, or 2 after printing "error line N: <reason>" to `err`.
int runScenarioScript(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace vorrald::sim
