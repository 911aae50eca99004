// vorrald-kept-round-fuzz-seeds DIR: writes rounds in progress as the game keeps them beside the
// profile (rounds the bots play with a kept round, stopped as a kill stops them: before the first
// action, between turns and in the middle of a turn) into DIR as the fuzzer's first corpus.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "sample_rounds.h"
#include "support/kept_round_round_trip.h"
#include "support/temp_directory.h"

int main(int argc, char* argv[]) {
    using namespace vorrald;
    using namespace vorrald::testing;
    if (argc != 2) {
        std::fputs("usage: vorrald-kept-round-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    struct Stop {
        std::uint32_t seed;
        sim::Policy policy;
        int turns;
        // Steps of the next turn played before the kill; none stops between turns.
        int stepsIntoTurn;
    };
    int index = 0;
    for (const Stop& stop : {Stop{4242, sim::Policy::greedy, 0, 0}, Stop{3, sim::Policy::greedy, 2, 0},
                             Stop{3, sim::Policy::greedy, 3, 25}, Stop{7, sim::Policy::guard, 5, 0},
                             Stop{11, sim::Policy::guard, 8, 40}, Stop{4242, sim::Policy::idle, 3, 10}}) {
        TempDirectory folder;
        KeptRoundRun run(folder.path());
        HeadlessRound round(run.world);
        round.game().keepWith(&run.kept);
        round.start(stop.seed);
        takeRareActions(round);
        playTurns(round, stop.policy, stop.turns);
        if (stop.stepsIntoTurn > 0 && !round.meta().finished()) {
            sim::planTurn(stop.policy, round);
            round.game().beginTurn();
            for (int step = 0; step < stop.stepsIntoTurn; ++step) run.world.scheduler.runNext();
        }
        // Killed: nothing more reaches the disk.
        round.game().keepWith(nullptr);
        if (!std::filesystem::exists(run.kept.file())) continue;
        if (!writeSeed(directory, "kept-" + std::to_string(++index) + ".txt", readFile(run.kept.file()))) return 1;
    }
    return 0;
}
