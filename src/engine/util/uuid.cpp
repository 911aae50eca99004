/*
 * Draws 128 random bits, overwrites the version and variant bits, and writes them as lowercase hex
 * digits between dashes. Each thread seeds its own generator on first use, so calls need no lock.
 */
#include "util/uuid.h"

#include <array>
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

    // Each nibble's place in the text, around the four dashes.
    static constexpr std::array<std::uint8_t, 32> places = [] {
        std::array<std::uint8_t, 32> at{};
        std::uint8_t position = 0;
        for (std::uint8_t& place : at) {
            // Steps over the dash positions: digit 8 goes to index 9, digit 12 to 14, and the last
            // digit, 31, to 35.
            if (position == 8 || position == 13 || position == 18 || position == 23) ++position;
            place = position++;
        }
        return at;
    }();
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(36, '-');
    for (int i = 0; i < 16; ++i) {
        // Takes the highest nibble first: `i` = 0 shifts by 60, `i` = 15 by 0.
        text[places[i]] = hex[(high >> (60 - 4 * i)) & 0xF];
        text[places[16 + i]] = hex[(low >> (60 - 4 * i)) & 0xF];
    }
    return text;
}

}  // namespace vorrald
