/*
 * Constructs pieces with a fresh identity and searches effect lists by kind.
 */
#include "model/piece.h"

#include "model/applied_effect.h"
#include "util/uuid.h"

namespace vorrald {

// Only the address of the kind is kept, so it must outlive the piece.
Piece::Piece(const PieceData& data) : data(&data), hp(data.maxHp), maxHp(data.maxHp), id_(newUuidV4()) {}

AppliedEffectPtr firstEffectOfKind(const std::vector<AppliedEffectPtr>& effects, const EffectData& kind) {
    for (const auto& effect : effects)
        if (effect->data->sameKind(kind)) return effect;
    return nullptr;
}

}  // namespace vorrald
