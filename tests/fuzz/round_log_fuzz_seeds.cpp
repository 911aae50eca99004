// vorrald-round-log-fuzz-seeds DIR: writes round logs as the game writes them (rounds the bots
// play) and the repository's own logs (tests/sim, refused ones included) into DIR as the fuzzer's
// first corpus.
#include <cstdio>
#include <filesystem>
#include <string>

#include "sample_rounds.h"
#include "support/temp_directory.h"

int main(int argc, char* argv[]) {
    using namespace vorrald::testing;
    if (argc != 2) {
        std::fputs("usage: vorrald-round-log-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    int index = 0;
    for (const vorrald::ActionLog& log : sampleRoundLogs())
        if (!writeSeed(directory, "played-" + std::to_string(++index) + ".log", writtenActionLog(log))) return 1;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORRALD_REPOSITORY_ROUND_LOGS))
        if (entry.path().extension() == ".log" &&
            !writeSeed(directory, "repository-" + entry.path().filename().string(), readFile(entry.path())))
            return 1;
    return 0;
}
