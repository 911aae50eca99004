#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "basics/piece_fwd.h"
#include "events/event_resolver.h"
#include "kinds/appearance.h"
#include "kinds/kind.h"
#include "kinds/move.h"
#include "kinds/spans.h"

namespace vorrald {

// The part a kind plays in deciding the round: losing the King loses it, and the False King must
// fall to win it.
enum class PieceRole { ordinary, king, boss };

// What every piece kind shows and does, given once per kind class.
// Fields left out of a designated initialiser stay empty: no quote, no description, no moves.
struct PieceTraits {
    std::string name{};
    std::string summary{};
    std::optional<std::string> quote{};
    Description description{};
    int maxHp = 1;
    MovePattern moves{};
    bool isStatic = false;
    Glyph glyph{};
    PieceRole role = PieceRole::ordinary;
};

// A small second icon drawn over a kind's glyph, horizontally centred, over a copy of itself in
// `shadowColor` displaced by `shadowOffset` (x to the right, y downward). Sizes are layout units.
struct GlyphBadge {
    Glyph glyph;
    Argb color;
    int size = 0;
    Argb shadowColor;
    Coord shadowOffset;
    // Distance from the top of the graphic to the top of the badge.
    int top = 0;
};

// The glyph view of a kind: an icon drawn as text in a colour, with an optional badge.
struct PieceGraphic {
    Glyph glyph;
    Argb color;
    std::optional<GlyphBadge> badge{};
};

// An immutable piece kind. Kinds are compared by class: two instances of one class are the same
// kind. A kind is also the resolver of the pieces that have it (the context is the piece), so
// behaviour particular to a kind is an override of a resolver operation.
class PieceData : public EventResolver<const PiecePtr&> {
public:
    PieceData(const PieceData&) = delete;
    PieceData& operator=(const PieceData&) = delete;

    const std::string name;
    const std::string summary;
    const std::optional<std::string> quote;
    const Description description;
    const int maxHp;
    const MovePattern moves;
    const bool isStatic;
    const Glyph glyph;
    const PieceRole role;

    bool sameKind(const PieceData& other) const { return typeid(*this) == typeid(other); }
    // Every kind class has one instance (see `kind`), so the instance tells the class; comparing
    // type names costs a string comparison whenever the classes differ.
    template <class Kind>
    bool is() const {
        return this == &kind<Kind>();
    }

    virtual bool isPlayerKind() const = 0;
    // Null for enemy kinds.
    virtual const PlayerPieceData* asPlayerKind() const { return nullptr; }
    virtual const EnemyPieceData* asEnemyKind() const { return nullptr; }

    // Every entry of every chain, chains in order and entries in chain order.
    std::vector<const MoveEffect*> flatMoves() const;
    // The first entry of `flatMoves` for each effect kind.
    std::vector<const MoveEffect*> uniqueMoves() const;
    virtual PieceGraphic buildGraphic() const = 0;

protected:
    explicit PieceData(PieceTraits traits);
};

// A kind of the player's side.
class PlayerPieceData : public PieceData {
public:
    // 0 to 2 are the ranks of a family; special kinds have 3, the Tentacle 0.
    const int rank;
    // The kind a rank-up turns this kind into, or null.
    const PlayerPieceData* const promotion;
    // Price in pawns; 0 for kinds that are never sold.
    const int cost;

    bool isPlayerKind() const final { return true; }
    const PlayerPieceData* asPlayerKind() const final { return this; }
    PieceGraphic buildGraphic() const override;

protected:
    PlayerPieceData(PieceTraits traits, int rank, const PlayerPieceData* promotion, int cost)
        : PieceData(std::move(traits)), rank(rank), promotion(promotion), cost(cost) {}
};

// A kind of the enemy side.
class EnemyPieceData : public PieceData {
public:
    // Wave points the kind costs in wave generation; 0 when never bought with points.
    const int waveCost;
    // Pawns the player gains when a piece of this kind is killed.
    const int bounty;

    bool isPlayerKind() const final { return false; }
    const EnemyPieceData* asEnemyKind() const final { return this; }
    PieceGraphic buildGraphic() const override;

protected:
    EnemyPieceData(PieceTraits traits, int waveCost, int bounty)
        : PieceData(std::move(traits)), waveCost(waveCost), bounty(bounty) {}
};

}  // namespace vorrald
