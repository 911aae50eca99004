#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace vorrald {

class PlayerPieceData;

// A seeded random stream. The generator is std::mt19937, whose output the C++ standard fixes, and
// bounded draws use our own unbiased method (the standard distributions differ between standard
// libraries), so the same seed gives the same round on every platform and compiler.
class Rng {
public:
    // Seeded from the system's entropy; `seed` stays absent.
    Rng();
    explicit Rng(std::uint32_t seed);

    const std::optional<std::uint32_t>& seed() const { return seed_; }

    // Uniform over 0 .. 2^31 - 1.
    std::uint32_t nextSeed();
    // Uniform over 0 .. bound - 1; bound must be positive. Usually one value of the generator; a
    // value from the small biased tail (fewer than bound in 2^32) is drawn again.
    std::uint32_t nextBelow(std::uint32_t bound);

    // A rank-0 kind that the shop sells, from the catalogue's player kinds.
    const PlayerPieceData& nextShopPlayerPieceData(const std::vector<const PlayerPieceData*>& playerKinds);
    // A special kind that the shop sells, from the catalogue's special kinds.
    const PlayerPieceData& nextShopSpecialPieceData(const std::vector<const PlayerPieceData*>& specialKinds);

private:
    std::optional<std::uint32_t> seed_;
    std::mt19937 generator_;
};

}  // namespace vorrald
