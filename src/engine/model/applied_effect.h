#pragma once

#include <memory>

#include "basics/piece_fwd.h"
#include "kinds/effect_data.h"

namespace vorrald {

// An effect on a piece, compared by identity; it lives in its target's `effects` list. It refers
// to its source and target without owning them: pieces own their effects, and an owning link back
// would make a cycle (a piece that heals itself). The round's state keeps every piece that has
// been on the board alive until the round ends, so the links stay valid for the whole round.
class AppliedEffect {
public:
    AppliedEffect(const EffectData& data, const PiecePtr& source, const PiecePtr& target, int strength)
        : data(&data), strength(strength), source_(source), target_(target) {}
    AppliedEffect(const AppliedEffect&) = delete;
    AppliedEffect& operator=(const AppliedEffect&) = delete;

    static AppliedEffectPtr create(const EffectData& data, const PiecePtr& source, const PiecePtr& target,
                                   int strength) {
        return std::make_shared<AppliedEffect>(data, source, target, strength);
    }

    const EffectData* const data;
    int strength;

    // The piece that applied it first; null only once that piece no longer exists.
    PiecePtr source() const { return source_.lock(); }
    // The piece it is on; null only once that piece no longer exists.
    PiecePtr target() const { return target_.lock(); }

    // Combines a new application of the same kind into this one; source and kind stay.
    void mergeWith(const AppliedEffect& other) { strength = mergeStrengths(data->mergeType, strength, other.strength); }

private:
    std::weak_ptr<Piece> source_;
    std::weak_ptr<Piece> target_;
};

// The first applied effect of the given kind in a list, or null.
AppliedEffectPtr firstEffectOfKind(const std::vector<AppliedEffectPtr>& effects, const EffectData& kind);

}  // namespace vorrald
