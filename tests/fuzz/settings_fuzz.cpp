// libFuzzer target of the settings file: every input must keep the promise that
// testing::settingsFailure states (refused with a reason, or read and written back to itself; the
// provider takes it, rewriting the file only where it must). Each input is loaded from a file in a
// folder under TMPDIR.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "support/settings_round_trip.h"
#include "support/temp_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vorrald::testing::TempDirectory scratch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (const auto failure = vorrald::testing::settingsFailure(text, scratch.path() / "profile")) {
            std::fprintf(stderr, "settings promise broken: %s\n", failure->c_str());
            std::abort();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings check threw: %s\n", e.what());
        std::abort();
    }
    return 0;
}
