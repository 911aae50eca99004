// vorrald-profile-fuzz-seeds DIR: writes the sample profiles, as the game's writer writes them, into
// DIR as the fuzzer's first corpus.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/profile_round_trip.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: vorrald-profile-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    int index = 0;
    for (const vorrald::PlayerSave& save : vorrald::testing::sampleProfiles()) {
        std::ofstream out(directory / ("profile-" + std::to_string(++index) + ".json"), std::ios::binary);
        out << vorrald::writePlayerSave(save);
        if (!out) {
            std::perror(argv[1]);
            return 1;
        }
    }
    return 0;
}
