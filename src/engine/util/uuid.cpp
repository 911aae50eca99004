#include "util/uuid.h"

#include <cstdint>
#include <random>

namespace vorrald {

std::string newUuidV4() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;    // RFC 4122 variant

    static constexpr char hex[] = "0123456789abcdef";
    std::string text(36, '-');
    int position = 0;
    auto put = [&](std::uint64_t value, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) {
            if (position == 8 || position == 13 || position == 18 || position == 23) ++position;
            text[position++] = hex[(value >> (i * 4)) & 0xF];
        }
    };
    put(high, 16);
    put(low, 16);
    return text;
}

}  // namespace vorrald
