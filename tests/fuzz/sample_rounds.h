#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "greedy_policy.h"
#include "keeping/action_log.h"
#include "round/headless_round.h"
#include "support/round_log_round_trip.h"

namespace vorrald::testing {

// Plans and plays up to `turns` turns of the round with the bot (fewer when the round ends first).
inline void playTurns(HeadlessRound& round, sim::Policy policy, int turns) {
    for (int turn = 0; turn < turns && !round.meta().finished(); ++turn) {
        sim::planTurn(policy, round);
        round.playTurn();
    }
}

// Takes each kind of action the bots leave alone where the round allows it, once: a reroll, an
// upgrade of the inventory and the King's move.
inline void takeRareActions(HeadlessRound& round) {
    if (round.game().canRerollShop()) round.game().rerollShop();
    round.settle();
    if (round.game().canUpgradeInventory()) round.game().upgradeInventory();
    round.settle();
    if (const auto targets = round.game().kingTargets(); !targets.empty()) round.game().moveKing(targets.back());
    round.settle();
}

// The logs of rounds the bots play, as the game writes them: whole rounds of each bot (lost or won,
// with their result), rounds cut short, and one that takes every kind of action and is given up.
inline std::vector<ActionLog> sampleRoundLogs() {
    TroubleLogger logger;
    HeadlessWorld world(logger);
    std::vector<ActionLog> logs;
    const auto play = [&](std::uint32_t seed, sim::Policy policy, int turns, bool everyAction) {
        HeadlessRound round(world);
        round.start(seed);
        if (everyAction) takeRareActions(round);
        playTurns(round, policy, turns);
        if (everyAction && !round.meta().finished()) {
            takeRareActions(round);
            round.game().abandon();
        }
        logs.push_back(round.game().actionLog());
    };
    for (const std::uint32_t seed : {1u, 3u, 4242u}) play(seed, sim::Policy::idle, 1000, false);
    for (const std::uint32_t seed : {3u, 7u, 100u}) play(seed, sim::Policy::greedy, 1000, false);
    for (const std::uint32_t seed : {3u, 11u}) play(seed, sim::Policy::guard, 1000, false);
    for (const std::uint32_t seed : {5u, 4242u}) play(seed, sim::Policy::greedy, 3, false);
    play(4294967295u, sim::Policy::guard, 0, false);
    play(12u, sim::Policy::greedy, 4, true);
    play(13u, sim::Policy::guard, 6, true);
    return logs;
}

// Writes `bytes` as `directory/name`; false when it cannot.
inline bool writeSeed(const std::filesystem::path& directory, const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(directory);
    std::ofstream out(directory / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
        std::perror((directory / name).string().c_str());
        return false;
    }
    return true;
}

}  // namespace vorrald::testing
