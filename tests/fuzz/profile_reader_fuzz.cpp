// libFuzzer target of the profile reader: every input must keep the promise that
// testing::roundTripFailure states (refused cleanly, or accepted and written back to itself).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/profile_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto failure = vorrald::testing::roundTripFailure(text)) {
        std::fprintf(stderr, "profile round trip broken: %s\n", failure->c_str());
        std::abort();
    }
    return 0;
}
