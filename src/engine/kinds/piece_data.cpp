/*
 * Builds piece kinds from their traits, lists their move entries and gives each side its glyph
 * colour. `uniqueMoves` filters the list of `flatMoves`, so both keep pattern order.
 */
#include "kinds/piece_data.h"

#include "kinds/effect_data.h"

namespace vorrald {

PieceData::PieceData(PieceTraits traits)
    : name(std::move(traits.name)), summary(std::move(traits.summary)), quote(std::move(traits.quote)),
      description(std::move(traits.description)), maxHp(traits.maxHp), moves(std::move(traits.moves)),
      isStatic(traits.isStatic), glyph(traits.glyph), role(traits.role) {}

// The pointers lead into this kind's own constant `moves`, so they stay valid as long as the kind
// does.
std::vector<const MoveEffect*> PieceData::flatMoves() const {
    std::vector<const MoveEffect*> flat;
    for (const auto& chain : moves)
        for (const auto& entry : chain) flat.push_back(&entry);
    return flat;
}

std::vector<const MoveEffect*> PieceData::uniqueMoves() const {
    std::vector<const MoveEffect*> unique;
    for (const MoveEffect* entry : flatMoves()) {
        bool seen = false;
        // Compared by class, so entries with effects A, B, A leave the first A and B.
        for (const MoveEffect* kept : unique) seen = seen || kept->effect->sameKind(*entry->effect);
        if (!seen) unique.push_back(entry);
    }
    return unique;
}

PieceGraphic PlayerPieceData::buildGraphic() const { return {glyph, Argb{0xFF2A2A2A}}; }

PieceGraphic EnemyPieceData::buildGraphic() const { return {glyph, Argb{0xFFFF4F4F}}; }

}  // namespace vorrald
