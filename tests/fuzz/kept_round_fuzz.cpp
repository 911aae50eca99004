// libFuzzer target of the round kept in progress: every input, found in its file at start-up, must
// keep the promise that testing::keptRoundFailure states (set aside whole with a reason, or read,
// kept back to itself, continued and given up on screen as from the main menu, recorded alike).
// Each input plays two runs of the game in a folder under TMPDIR (which /dev/shm makes fast: every
// write is flushed to the disk).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "support/kept_round_round_trip.h"
#include "support/temp_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vorrald::testing::TempDirectory scratch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (const auto failure = vorrald::testing::keptRoundFailure(text, scratch.path() / "runs")) {
            std::fprintf(stderr, "kept round promise broken: %s\n", failure->c_str());
            std::abort();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kept round check threw: %s\n", e.what());
        std::abort();
    }
    return 0;
}
