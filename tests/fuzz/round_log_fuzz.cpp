// libFuzzer target of the round log: every input must keep the promise that
// testing::roundLogFailure states (refused with a reason, or read, written back to itself and
// replayed as `vorrald-sim replay` plays it, action for action).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/round_log_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto failure = vorrald::testing::roundLogFailure(text)) {
        std::fprintf(stderr, "round log promise broken: %s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
