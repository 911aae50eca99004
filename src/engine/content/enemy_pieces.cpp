/*
 * Sets the values of five enemy kinds and the reactions of the False King. Each constructor hands
 * its base class one description of the kind, with a move list assembled by the pattern builders;
 * movement entries carry strength 0 and damage entries the strength of the hit. The False King
 * alone also overrides resolver operations here: his arrival adds a follow-up event, and hits on
 * him are passed on reduced. These overrides keep no state and work only through the event and
 * piece they are given.
 */
#include "content/enemy_pieces.h"

#include <algorithm>
#include <array>

#include "content/effects.h"
#include "content/glyphs.h"
#include "content/patterns.h"
#include "model/piece.h"

namespace vorrald {

namespace {

// Pawns paid for every enemy killed, whatever its kind.
constexpr int enemyBounty = 2;

// Top-right, top-left, bottom-right, bottom-left.
constexpr std::array<Coord, 4> diagonalRows{{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

}  // namespace

// Eight chains of one tile each, the four steps first and then the four strikes, so no target can
// be blocked by a piece on another.
EnemyFrogPieceData::EnemyFrogPieceData()
    : EnemyPieceData({.name = "Frog",
                      .summary = "Simple piece with low offensive power",
                      .maxHp = 2,
                      .moves = concat({singles(kind<MovementEffectData>(), 0, orthogonalClockwise),
                                       singles(kind<InstantDamageEffectData>(), 1, diagonalRows)}),
                      .glyph = solid(62766)},
                     1, enemyBounty) {}

EnemyLancePieceData::EnemyLancePieceData()
    : EnemyPieceData({.name = "Lance",
                      .summary = "Straight forward attacker with high mobility",
                      .maxHp = 3,
                      .moves = perDirection(orthogonalClockwise,
                                            [](Coord direction) {
                                                // Both rays cover the same tiles but stay separate
                                                // chains: going up, (0,-1) and (0,-2) to move, then
                                                // the same two to strike for 1. Both are listed
                                                // before the next direction's.
                                                return MovePattern{
                                                    ray(direction, 1, 2, kind<MovementEffectData>(), 0),
                                                    ray(direction, 1, 2, kind<InstantDamageEffectData>(), 1)};
                                            }),
                      .glyph = solid(62881)},
                     3, enemyBounty) {}

// The strikes are singles at distance 2 with no entry for the tile between, so a piece standing
// there does not block them as it would a Lance's ray.
EnemySlingPieceData::EnemySlingPieceData()
    : EnemyPieceData(
          {.name = "Sling",
           .summary = "Ranged damage dealer",
           .maxHp = 2,
           .moves = concat({singles(kind<MovementEffectData>(), 0, diagonalRows),
                            singles(kind<InstantDamageEffectData>(), 2, {{0, -2}, {2, 0}, {0, 2}, {-2, 0}})}),
           .glyph = solid(62515)},
          3, enemyBounty) {}

// Sideways movement uses rays, so a piece one tile away also closes the second tile. The six
// strikes are singles and reach two rows away past whatever stands between.
EnemyCrabPieceData::EnemyCrabPieceData()
    : EnemyPieceData(
          {.name = "Crab",
           .summary = "Vertical damage, horizontal mobility",
           .maxHp = 2,
           .moves = concat(
               {singles(kind<MovementEffectData>(), 0, {{0, -1}, {0, 1}}),
                rays(std::array<Coord, 2>{{{-1, 0}, {1, 0}}}, 1, 2, kind<MovementEffectData>(), 0),
                singles(kind<InstantDamageEffectData>(), 1, {{0, -2}, {-1, -2}, {1, -2}, {0, 2}, {-1, 2}, {1, 2}})}),
           .glyph = solid(62263)},
          3, enemyBounty) {}

namespace {

// The False King's directions: the axes, then the diagonals row by row, left first.
constexpr std::array<Coord, 8> bossDirections{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

}  // namespace

// Never bought with wave points: the boss turn summons it on its own.
EnemyBossPieceData::EnemyBossPieceData()
    : EnemyPieceData(
          {.name = "False King",
           .summary = "Slay him, take your rightful place on the throne",
           .description = {text("Negates half of all incoming damage"), lineBreak(), text("Gains"),
                           effectSpan(kind<RegrowthEffectData>(), arrivalRegrowth), text("when placed on the board")},
           .maxHp = 10,
           .moves = perDirection(bossDirections,
                                 [](Coord direction) {
                                     // The strike is listed before the step and reaches further:
                                     // to the right he hits (1,0) and (2,0) for 4 but can move
                                     // only to (1,0).
                                     return MovePattern{ray(direction, 1, 2, kind<InstantDamageEffectData>(), 4),
                                                        single(direction, kind<MovementEffectData>(), 0)};
                                 }),
           .glyph = solid(62753),
           .role = PieceRole::boss},
          0, enemyBounty) {}

PieceGraphic EnemyBossPieceData::buildGraphic() const {
    // The base builds the graphic first and only the badge is set afterwards, so everything else
    // stays as the base made it.
    PieceGraphic graphic = EnemyPieceData::buildGraphic();
    graphic.badge = GlyphBadge{.glyph = solid(62796),
                               .color = Argb{0xFF2A2A2A},
                               .size = 10,
                               .shadowColor = Argb{0xFFFFFFFF},
                               .shadowOffset = {1, 0},
                               .top = 6};
    return graphic;
}

EventPtr EnemyBossPieceData::resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                                           const PiecePtr& piece) const {
    // Without this test he would also gain Regrowth from an event about another piece. The
    // strength is the same constant the description quotes, so text and effect change together.
    if (event->piece == piece)
        event->addPostEvent(
            std::make_shared<AddEffectEvent>(kind<RegrowthEffectData>(), piece, piece, arrivalRegrowth));
    return event;
}

EventPtr EnemyBossPieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                     const PiecePtr& piece) const {
    if (event->target != piece) return event;
    // Integer division turns 5 into 2 and 3 into 1, while 1 gives 0 and is raised back to 1. The
    // caller has to go on with the returned event, which carries the reduced amount.
    return event->withAmount(std::max(event->amount / 2, 1));
}

}  // namespace vorrald
