#include "model/piece.h"

#include "model/applied_effect.h"
#include "util/uuid.h"

namespace vorrald {

Piece::Piece(const PieceData& data) : data(&data), hp(data.maxHp), maxHp(data.maxHp), id_(newUuidV4()) {}

EventPtr Piece::resolveEvent(const EventPtr& event, GameState&) const {
    // Resolving leaves the piece as it is; its kind just needs it as the events refer to pieces.
    const PiecePtr self = std::const_pointer_cast<Piece>(shared_from_this());
    return data->resolveEvent(event, self);
}

EventPtr AppliedEffect::resolveEvent(const EventPtr& event, GameState&) const {
    const AppliedEffectPtr self = std::const_pointer_cast<AppliedEffect>(shared_from_this());
    return data->resolveEvent(event, self);
}

AppliedEffectPtr firstEffectOfKind(const std::vector<AppliedEffectPtr>& effects, const EffectData& kind) {
    for (const auto& effect : effects)
        if (effect->data->sameKind(kind)) return effect;
    return nullptr;
}

}  // namespace vorrald
