#include "model/rng.h"

#include <stdexcept>
#include <vector>

#include "kinds/piece_data.h"

namespace vorrald {

namespace {
std::uint32_t entropySeed() {
    std::random_device device;
    return device();
}

const PlayerPieceData& pick(Rng& rng, const std::vector<const PlayerPieceData*>& kinds) {
    if (kinds.empty()) throw std::logic_error("No piece kind to draw from");
    return *kinds[rng.nextBelow(static_cast<std::uint32_t>(kinds.size()))];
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
    std::vector<const PlayerPieceData*> kinds;
    for (const PlayerPieceData* kind : playerKinds)
        if (kind->cost >= 1 && kind->rank == 0) kinds.push_back(kind);
    return pick(*this, kinds);
}

const PlayerPieceData& Rng::nextShopSpecialPieceData(const std::vector<const PlayerPieceData*>& specialKinds) {
    std::vector<const PlayerPieceData*> kinds;
    for (const PlayerPieceData* kind : specialKinds)
        if (kind->cost > 0) kinds.push_back(kind);
    return pick(*this, kinds);
}

}  // namespace vorrald
