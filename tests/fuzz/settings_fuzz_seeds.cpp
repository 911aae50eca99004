// vorrald-settings-fuzz-seeds DIR: writes settings files as the game writes them (each choice
// changed, and with the keys of a newer game kept) into DIR as the fuzzer's first corpus.
#include <cstdio>
#include <string>

#include "profile/game_settings.h"
#include "sample_rounds.h"
#include "support/round_log_round_trip.h"
#include "support/temp_directory.h"

int main(int argc, char* argv[]) {
    using namespace vorrald;
    using namespace vorrald::testing;
    if (argc != 2) {
        std::fputs("usage: vorrald-settings-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    int index = 0;
    const auto seed = [&](const std::string& bytes) {
        return writeSeed(argv[1], "settings-" + std::to_string(++index) + ".json", bytes);
    };
    TempDirectory folder;
    TroubleLogger logger;
    GameSettingsProvider provider(folder.path() / GameSettingsProvider::fileName, logger);
    provider.load();
    for (const GameSettings& settings : {GameSettings{2, true, false}, GameSettings{4, false, true}}) {
        provider.update(settings);
        if (!seed(readFile(folder.path() / GameSettingsProvider::fileName))) return 1;
    }
    const char* newer = R"({"colourTheme":"dark","keys":{"pause":["Escape","P"]},"zoom":1.25,"hints":null})";
    if (!seed(writeGameSettings({}, newer)) || !seed(writeGameSettings({1, false, false}, newer))) return 1;
    return 0;
}
