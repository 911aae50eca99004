#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vorrald {

// An absolute or relative grid position; x grows to the right, y downward on screen.
struct Coord {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Coord a, Coord b) = default;
    friend constexpr Coord operator+(Coord a, Coord b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Coord operator-(Coord a, Coord b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Coord operator*(Coord a, int k) { return {a.x * k, a.y * k}; }

    std::string toString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

constexpr int abs(int v) { return v < 0 ? -v : v; }

// Steps along both axes (a diagonal step counts 2).
constexpr int distance(Coord a, Coord b) { return abs(a.x - b.x) + abs(a.y - b.y); }
// The larger axis distance (a diagonal step counts 1).
constexpr int cardinalDistance(Coord a, Coord b) {
    const int dx = abs(a.x - b.x), dy = abs(a.y - b.y);
    return dx > dy ? dx : dy;
}

// Spreads both components over the word; used where coordinates key a hash table on a hot path
// (the plain x ^ y hash below sends every (a, b) and (b, a) to one bucket).
struct CoordIndexHash {
    std::size_t operator()(Coord c) const noexcept {
        const auto packed =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32) | static_cast<std::uint32_t>(c.y);
        return static_cast<std::size_t>(packed * 0x9E3779B97F4A7C15ULL >> 17);
    }
};

}  // namespace vorrald

template <>
struct std::hash<vorrald::Coord> {
    std::size_t operator()(vorrald::Coord c) const noexcept { return std::hash<int>{}(c.x) ^ std::hash<int>{}(c.y); }
};
