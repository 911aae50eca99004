#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <utility>

#include "basics/coord.h"
#include "kinds/move.h"

namespace vorrald {

// Builders that let a kind write its move pattern as data. Offsets are relative to the piece,
// x to the right and y downward; directions are unit steps.

// The usual order of the four axis directions: up, down, left, right.
inline constexpr std::array<Coord, 4> orthogonal{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
// The four axis directions going round: up, right, down, left.
inline constexpr std::array<Coord, 4> orthogonalClockwise{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
// The usual order of the four diagonal directions, clockwise from up-right.
inline constexpr std::array<Coord, 4> diagonal{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
// `orthogonal` then `diagonal`.
inline constexpr std::array<Coord, 8> neighbours{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
// `orthogonalClockwise` then `diagonal`.
inline constexpr std::array<Coord, 8> neighboursClockwise{
    {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};

// A chain of one entry: a target that nothing blocks.
MoveChain single(Coord offset, const EffectData& effect, int strength);
// One single per offset, in order.
MovePattern singles(const EffectData& effect, int strength, std::span<const Coord> offsets);
MovePattern singles(const EffectData& effect, int strength, std::initializer_list<Coord> offsets);
// The tiles from*d .. to*d as one chain, nearest first: the first occupied tile blocks the rest.
MoveChain ray(Coord direction, int from, int to, const EffectData& effect, int strength);
// One ray per direction, in order.
MovePattern rays(std::span<const Coord> directions, int from, int to, const EffectData& effect, int strength);
// The tiles of a ray as independent singles, so a piece on one tile hides none behind it.
MovePattern singlesAlong(Coord direction, int from, int to, const EffectData& effect, int strength);
// The parts one after the other.
MovePattern concat(std::initializer_list<MovePattern> parts);

// The patterns `part(direction)` returns for each direction, joined in order; for kinds that do
// several things per direction before turning to the next.
template <class Part>
MovePattern perDirection(std::span<const Coord> directions, Part part) {
    MovePattern pattern;
    for (Coord direction : directions)
        for (MoveChain& chain : part(direction)) pattern.push_back(std::move(chain));
    return pattern;
}

}  // namespace vorrald
