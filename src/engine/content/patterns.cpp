/*
 * Turns offsets and directions into move chains and patterns. The pattern builders collect chains
 * made by single and ray, and concat joins finished patterns, keeping the input order throughout.
 * Each entry stores the address of the effect passed in, so that effect must outlive the pattern.
 */
#include "content/patterns.h"

namespace vorrald {

MoveChain single(Coord offset, const EffectData& effect, int strength) {
    return {MoveEffect{&effect, offset, strength}};
}

MovePattern singles(const EffectData& effect, int strength, std::span<const Coord> offsets) {
    MovePattern pattern;
    pattern.reserve(offsets.size());
    for (Coord offset : offsets) pattern.push_back(single(offset, effect, strength));
    return pattern;
}

MovePattern singles(const EffectData& effect, int strength, std::initializer_list<Coord> offsets) {
    // The explicit span selects the other overload instead of calling this one again; it views the
    // list's own array, which lives until the call ends.
    return singles(effect, strength, std::span<const Coord>(offsets.begin(), offsets.size()));
}

MoveChain ray(Coord direction, int from, int to, const EffectData& effect, int strength) {
    MoveChain chain;
    // Both ends count: direction (1,0) from 1 to 2 gives (1,0), then (2,0). When from exceeds to,
    // the chain stays empty.
    for (int distance = from; distance <= to; ++distance)
        chain.push_back(MoveEffect{&effect, direction * distance, strength});
    return chain;
}

MovePattern rays(std::span<const Coord> directions, int from, int to, const EffectData& effect, int strength) {
    MovePattern pattern;
    pattern.reserve(directions.size());
    for (Coord direction : directions) pattern.push_back(ray(direction, from, to, effect, strength));
    return pattern;
}

MovePattern singlesAlong(Coord direction, int from, int to, const EffectData& effect, int strength) {
    MovePattern pattern;
    for (const MoveEffect& entry : ray(direction, from, to, effect, strength)) pattern.push_back({entry});
    return pattern;
}

MovePattern concat(std::initializer_list<MovePattern> parts) {
    MovePattern pattern;
    for (const MovePattern& part : parts) pattern.insert(pattern.end(), part.begin(), part.end());
    return pattern;
}

}  // namespace vorrald
