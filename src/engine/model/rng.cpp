#include "model/rng.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "kinds/piece_data.h"

namespace vorrald {

namespace {
std::uint32_t entropySeed() {
    std::random_device device;
    return device();
}

// Draws among the kinds that `sold` accepts, in catalogue order, without making a list of them.
template <class Sold>
const PlayerPieceData& pick(Rng& rng, const std::vector<const PlayerPieceData*>& kinds, Sold sold) {
    const auto count = static_cast<std::uint32_t>(std::count_if(kinds.begin(), kinds.end(), sold));
    if (count == 0) throw std::logic_error("No piece kind to draw from");
    std::uint32_t left = rng.nextBelow(count);
    // `left` is below the count of kinds sold, so one of them is found.
    return **std::find_if(kinds.begin(), kinds.end(),
                          [&](const PlayerPieceData* kind) { return sold(kind) && left-- == 0; });
}
}  // namespace

Rng::Rng() : generator_(entropySeed()) {}

Rng::Rng(std::uint32_t seed) : seed_(seed), generator_(seed) {}

std::uint32_t Rng::nextSeed() { return generator_() >> 1; }

// Rejects the lowest (2^32 mod bound) values so that every residue is equally likely.
std::uint32_t Rng::nextBelow(std::uint32_t bound) {
    if (bound == 0) throw std::invalid_argument("Rng bound must be positive");
    const std::uint32_t tail = static_cast<std::uint32_t>(-bound) % bound;
    for (;;) {
        const std::uint32_t value = generator_();
        if (value >= tail) return value % bound;
    }
}

const PlayerPieceData& Rng::nextShopPlayerPieceData(const std::vector<const PlayerPieceData*>& playerKinds) {
    return pick(*this, playerKinds, [](const PlayerPieceData* kind) { return kind->cost >= 1 && kind->rank == 0; });
}

const PlayerPieceData& Rng::nextShopSpecialPieceData(const std::vector<const PlayerPieceData*>& specialKinds) {
    return pick(*this, specialKinds, [](const PlayerPieceData* kind) { return kind->cost > 0; });
}

}  // namespace vorrald
