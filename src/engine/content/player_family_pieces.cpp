/*
 * Defines the stats, moves and event reactions of thirty player kinds in ten families. Each
 * constructor fills a small rank record, which a family constructor or helper function turns into
 * PieceTraits; these go to PlayerPieceData with the rank index, the kind to promote to and a cost.
 * Five families act through their moves alone, while Scout, Snake, Rook, Shell and Grain also
 * override a resolver. A resolver tests whether the event concerns the piece it was given, appends
 * follow-up events and returns the same event. The kinds add only const fields, so nothing about a
 * single piece can be stored in them.
 */
#include "content/player_family_pieces.h"

#include <array>
#include <optional>
#include <string>

#include "content/effects.h"
#include "content/glyphs.h"
#include "content/patterns.h"
#include "content/player_special_pieces.h"
#include "model/piece.h"

namespace vorrald {

namespace {

// What tells the ranks of a family apart when the family's moves differ in shape between ranks.
struct Rank {
    // The constructors below name these fields in designated initialisers, which C++ accepts only
    // in declaration order, so swapping two fields stops them compiling. A rank that leaves out
    // quote gets an empty optional.
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    // Read by squire() and shell(), but not by duchess(), which gives its three ranks 2 health
    // whatever stands here.
    int maxHp = 1;
    MovePattern moves{};
};

}  // namespace

// ---- Scout family: rays along the axes that skip the adjacent tile.

struct PlayerScoutFamilyPieceData::Rank {
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    // Damage of the direct hit, carried by the rays. The struck piece takes this amount, while
    // splash goes to the tiles beside it.
    int damage = 0;
    // The rays run from distance 2 to this distance.
    int reach = 0;
    int splash = 0;
};

// The same rank.splash feeds the description and the field the resolver reads, so the number shown
// and the number dealt cannot drift apart. Health is 2 at every rank; only damage, reach and
// splash grow. With reach 3 a ray covers distances 2 and 3, with reach 5 it covers 2 to 5. A reach
// below 2 would leave the ray no tile.
PlayerScoutFamilyPieceData::PlayerScoutFamilyPieceData(const Rank& rank, int rankIndex,
                                                       const PlayerPieceData* promotion, int cost)
    : PlayerPieceData(
          {.name = rank.name,
           .summary = "Ranged heavy damage dealer",
           .quote = rank.quote,
           .description = {text("Attacks splinter, applying"), effectSpan(kind<InstantDamageEffectData>(), rank.splash),
                           text("to all enemies adjacent to the target")},
           .maxHp = 2,
           .moves = rays(orthogonal, 2, rank.reach, kind<InstantDamageEffectData>(), rank.damage),
           .glyph = rank.glyph},
          rankIndex, promotion, cost),
      splash(rank.splash) {}

// Promotion takes the address of the next rank's kind while this one is being built, so
// construction asks for rank 1, then rank 2, where a null promotion ends the chain. A promotion
// that pointed back to an earlier rank would make the kinds depend on each other in a circle. The
// other families are linked in the same way.
PlayerScout1PieceData::PlayerScout1PieceData()
    : PlayerScoutFamilyPieceData({.name = "Scout", .glyph = rolePlaying(59805), .damage = 2, .reach = 3, .splash = 1},
                                 0, &kind<PlayerScout2PieceData>(), shopCost) {}

PlayerScout2PieceData::PlayerScout2PieceData()
    : PlayerScoutFamilyPieceData({.name = "Archer", .glyph = rolePlaying(60096), .damage = 4, .reach = 4, .splash = 2},
                                 1, &kind<PlayerScout3PieceData>(), 0) {}

// Three times the Scout's damage and splash, 6 and 3 against 2 and 1, and two tiles more reach.
// The null promotion marks the end of the family.
PlayerScout3PieceData::PlayerScout3PieceData()
    : PlayerScoutFamilyPieceData({.name = "Cannon",
                                  .glyph = rolePlaying(59737),
                                  .quote = "Embrace modernity",
                                  .damage = 6,
                                  .reach = 5,
                                  .splash = 3},
                                 2, nullptr, 0) {}

// ---- Duchess family: damage in all eight directions; the Queen's lines cannot be blocked.

namespace {

// Takes the rank by value so that the strings and the move pattern can be moved on into the
// traits. The callers pass a temporary, so nothing they still need is emptied.
PieceTraits duchess(Rank rank) {
    return {.name = std::move(rank.name),
            .summary = "Flexible damage dealer",
            .quote = std::move(rank.quote),
            .maxHp = 2,
            .moves = std::move(rank.moves),
            .glyph = rank.glyph};
}

}  // namespace

PlayerDuchess1PieceData::PlayerDuchess1PieceData()
    : PlayerPieceData(duchess({.name = "Duchess",
                               .glyph = rolePlaying(59896),
                               .quote = "They won't let her say yes",
                               .moves = rays(neighbours, 1, 2, kind<InstantDamageEffectData>(), 1)}),
                      0, &kind<PlayerDuchess2PieceData>(), shopCost) {}

// Against the Duchess this doubles the damage to 2 and stretches the rays from distance 2 to
// distance 5, but they are still rays, which a piece in the way can block.
PlayerDuchess2PieceData::PlayerDuchess2PieceData()
    : PlayerPieceData(duchess({.name = "Princess",
                               .glyph = rolePlaying(59776),
                               .quote = "With her shackles removed, we are capable of so much more",
                               .moves = rays(neighboursClockwise, 1, 5, kind<InstantDamageEffectData>(), 2)}),
                      1, &kind<PlayerDuchess3PieceData>(), 0) {}

PlayerDuchess3PieceData::PlayerDuchess3PieceData()
    : PlayerPieceData(duchess({.name = "Queen",
                               .glyph = solid(62533),
                               .quote = "Once this is all over my love, we will soar above the clouds... and the "
                                        "world will be ours...",
                               .moves = perDirection(neighboursClockwise,
                                                     [](Coord direction) {
                                                         // Gives each tile from distance 1 to 5 a move of its
                                                         // own instead of one ray per direction. That is what
                                                         // makes the lines unblockable: a move on distance 4
                                                         // does not depend on what stands at 1 to 3. Turning
                                                         // this back into rays() would keep the same tiles
                                                         // but lose that property.
                                                         return singlesAlong(direction, 1, 5,
                                                                             kind<InstantDamageEffectData>(), 3);
                                                     })}),
                      2, nullptr, 0) {}

// ---- Snake family: damage on a ring of eight tiles around the piece; heals itself each turn.

namespace {

// Every offset has |x| + |y| = 2: the four diagonal neighbours and the four tiles two steps along
// an axis. The four tiles directly beside the piece are not in the list, so an enemy standing
// there is not hit.
constexpr std::array<Coord, 8> snakeTiles{{{0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}}};

}  // namespace

struct PlayerSnakeFamilyPieceData::Rank {
    std::string name;
    Glyph glyph;
    int maxHp = 1;
    int damage = 0;
    // Used twice, in the description and as the amount the begin-turn resolver applies.
    int heal = 0;
};

// The tiles are the same at every rank; health, damage and heal do the growing, from 3, 2 and 1
// for the Snake to 7, 4 and 3 for the Hydra.
PlayerSnakeFamilyPieceData::PlayerSnakeFamilyPieceData(const Rank& rank, int rankIndex,
                                                       const PlayerPieceData* promotion, int cost)
    : PlayerPieceData({.name = rank.name,
                       .summary = "Close combat piece with decent survivability",
                       .description = {text("Applies"), effectSpan(kind<InstantHealEffectData>(), rank.heal),
                                       text("to itself each turn")},
                       .maxHp = rank.maxHp,
                       .moves = singles(kind<InstantDamageEffectData>(), rank.damage, snakeTiles),
                       .glyph = rank.glyph},
                      rankIndex, promotion, cost),
      heal(rank.heal) {}

PlayerSnake1PieceData::PlayerSnake1PieceData()
    : PlayerSnakeFamilyPieceData({.name = "Snake", .glyph = rolePlaying(60069), .maxHp = 3, .damage = 2, .heal = 1}, 0,
                                 &kind<PlayerSnake2PieceData>(), shopCost) {}

PlayerSnake2PieceData::PlayerSnake2PieceData()
    : PlayerSnakeFamilyPieceData({.name = "Wyvern", .glyph = rolePlaying(60139), .maxHp = 5, .damage = 3, .heal = 2}, 1,
                                 &kind<PlayerSnake3PieceData>(), 0) {}

PlayerSnake3PieceData::PlayerSnake3PieceData()
    : PlayerSnakeFamilyPieceData({.name = "Hydra", .glyph = rolePlaying(59915), .maxHp = 7, .damage = 4, .heal = 3}, 2,
                                 nullptr, 0) {}

// ---- Rook family: protects the allies in line with it; regrows when hit.

struct PlayerRookFamilyPieceData::Rank {
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    int maxHp = 1;
    // Strength of the Protected effect that the moves give to others; the piece does not get it
    // from its own rays, which start at distance 1.
    int protection = 0;
    // Strength of the Regrowth the piece gives itself for each damage event aimed at it,
    // independent of how much damage that event carries.
    int regrowth = 0;
};

// The rays cover distances 1 and 2 at every rank, so promotion strengthens the protection without
// widening it. The regrowth value goes both into the description and into the field that the
// damage resolver reads.
PlayerRookFamilyPieceData::PlayerRookFamilyPieceData(const Rank& rank, int rankIndex, const PlayerPieceData* promotion,
                                                     int cost)
    : PlayerPieceData({.name = rank.name,
                       .summary = "Protective piece with a lot of health",
                       .quote = rank.quote,
                       .description = {text("Gains"), effectSpan(kind<RegrowthEffectData>(), rank.regrowth),
                                       text("whenever it takes damage")},
                       .maxHp = rank.maxHp,
                       .moves = rays(orthogonal, 1, 2, kind<ProtectedEffectData>(), rank.protection),
                       .glyph = rank.glyph},
                      rankIndex, promotion, cost),
      regrowth(rank.regrowth) {}

PlayerRook1PieceData::PlayerRook1PieceData()
    : PlayerRookFamilyPieceData({.name = "Rook", .glyph = solid(62535), .maxHp = 4, .protection = 1, .regrowth = 1}, 0,
                                &kind<PlayerRook2PieceData>(), shopCost) {}

PlayerRook2PieceData::PlayerRook2PieceData()
    : PlayerRookFamilyPieceData({.name = "Castle", .glyph = solid(62749), .maxHp = 6, .protection = 2, .regrowth = 2},
                                1, &kind<PlayerRook3PieceData>(), 0) {}

PlayerRook3PieceData::PlayerRook3PieceData()
    : PlayerRookFamilyPieceData(
          {.name = "Stronghold",
           .glyph = brands(62086),
           .quote = "Virtually impenetrable through direct combat, only a fool would dare attack it.",
           .maxHp = 10,
           .protection = 3,
           .regrowth = 3},
          2, nullptr, 0) {}

// ---- Squire family: damage at a distance, shields for the allies around it.

namespace {

// The Knight's jumps, clockwise from the upper left.
constexpr std::array<Coord, 8> knightTiles{{{-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}}};
// One ring further out, clockwise from the left.
constexpr std::array<Coord, 12> commanderTiles{
    {{-3, -1}, {-2, -2}, {-1, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 1}, {2, 2}, {1, 3}, {-1, 3}, {-2, 2}, {-3, 1}}};

// Unlike duchess(), this passes the rank's own health on, so a rank that leaves maxHp out ends up
// with 1.
PieceTraits squire(Rank rank) {
    return {.name = std::move(rank.name),
            .summary = "Supporting piece with border damage",
            .quote = std::move(rank.quote),
            .maxHp = rank.maxHp,
            .moves = std::move(rank.moves),
            .glyph = rank.glyph};
}

}  // namespace

// Splits the tiles around the piece between two jobs: the diagonal ones carry damage, the
// orthogonal ones shields. No tile gets both, so where a piece stands decides what the Squire does
// to it.
PlayerSquire1PieceData::PlayerSquire1PieceData()
    : PlayerPieceData(squire({.name = "Squire",
                              .glyph = solid(62445),
                              .maxHp = 1,
                              .moves = concat({singles(kind<InstantDamageEffectData>(), 1, diagonal),
                                               singles(kind<InstantShieldEffectData>(), 1, orthogonal)})}),
                      0, &kind<PlayerSquire2PieceData>(), shopCost) {}

// Damage moves out to the eight jump tiles, which frees all the neighbouring tiles for shields.
PlayerSquire2PieceData::PlayerSquire2PieceData()
    : PlayerPieceData(squire({.name = "Knight",
                              .glyph = solid(62529),
                              .quote = "There is nothing he wouldn't do for his king",
                              .maxHp = 2,
                              .moves = concat({singles(kind<InstantDamageEffectData>(), 2, knightTiles),
                                               singles(kind<InstantShieldEffectData>(), 2, neighbours)})}),
                      1, &kind<PlayerSquire3PieceData>(), 0) {}

// The pattern shifts outwards once more: the jump tiles that carried the Knight's damage now carry
// shields, and damage goes to commanderTiles, where |x| + |y| = 4 without the four tiles straight
// along the axes. The three sets do not overlap, so a tile gets either damage or a shield.
PlayerSquire3PieceData::PlayerSquire3PieceData()
    : PlayerPieceData(squire({.name = "Commander",
                              .glyph = solid(63681),
                              .quote = "Once part of the false king's inner circle, he knows every trick up the "
                                       "tyrant's sleeve",
                              .maxHp = 3,
                              .moves = concat({singles(kind<InstantDamageEffectData>(), 3, commanderTiles),
                                               singles(kind<InstantShieldEffectData>(), 3, neighbours),
                                               singles(kind<InstantShieldEffectData>(), 3, knightTiles)})}),
                      2, nullptr, 0) {}

// ---- Bishop family: weakens enemies on one diagonal, supports allies on the other.

namespace {

// A direction and its opposite, together one full diagonal through the piece. The aid directions
// below form the other one, so no tile is on both and a square never receives harmful and helpful
// effects from the same Bishop.
constexpr std::array<Coord, 2> bishopHarmDirections{{{1, -1}, {-1, 1}}};
constexpr std::array<Coord, 2> bishopAidDirections{{{-1, -1}, {1, 1}}};

struct BishopRank {
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    // One number for all four effects: Vulnerable and Weak on the harm diagonal, heal and Thorned
    // on the aid diagonal.
    int strength = 0;
    // The rays run from distance 1 to this distance.
    int reach = 0;
};

// Each direction yields two rays over the same tiles, one per effect, which makes eight rays in
// total. For the Cardinal, with strength 2 and reach 3, that is three tiles in each of four
// directions, and a tile on the harm diagonal gets Vulnerable 2 and Weak 2.
MovePattern bishopMoves(int strength, int reach) {
    const auto& vulnerable = kind<VulnerableEffectData>();
    const auto& weak = kind<WeakEffectData>();
    const auto& heal = kind<InstantHealEffectData>();
    const auto& thorned = kind<ThornedEffectData>();
    return concat(
        {perDirection(bishopHarmDirections,
                      [&](Coord direction) {
                          return MovePattern{ray(direction, 1, reach, vulnerable, strength),
                                             ray(direction, 1, reach, weak, strength)};
                      }),
         perDirection(bishopAidDirections, [&](Coord direction) {
             return MovePattern{ray(direction, 1, reach, heal, strength), ray(direction, 1, reach, thorned, strength)};
         })});
}

// Health stays at 3 for the whole family; strength and reach both rise by one per rank and are
// turned into moves here.
PieceTraits bishop(BishopRank rank) {
    return {.name = std::move(rank.name),
            .summary = "Supporting piece that boosts allies and weakens enemies",
            .quote = std::move(rank.quote),
            .maxHp = 3,
            .moves = bishopMoves(rank.strength, rank.reach),
            .glyph = rank.glyph};
}

}  // namespace

PlayerBishop1PieceData::PlayerBishop1PieceData()
    : PlayerPieceData(bishop({.name = "Bishop", .glyph = solid(62522), .strength = 1, .reach = 2}), 0,
                      &kind<PlayerBishop2PieceData>(), shopCost) {}

PlayerBishop2PieceData::PlayerBishop2PieceData()
    : PlayerPieceData(bishop({.name = "Cardinal", .glyph = solid(63060), .strength = 2, .reach = 3}), 1,
                      &kind<PlayerBishop3PieceData>(), 0) {}

PlayerBishop3PieceData::PlayerBishop3PieceData()
    : PlayerPieceData(bishop({.name = "Patriarch",
                              .glyph = solid(62158),
                              .quote = "There is nothing in this kingdom that garners more respect than gaining "
                                       "support from the church",
                              .strength = 3,
                              .reach = 4}),
                      2, nullptr, 0) {}

// ---- Minstrel family: empowers and protects the four pieces next to it.

namespace {

struct MinstrelRank {
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    // Grows with the rank from 1 to 3, while protection stays at 1 in all three ranks.
    int empower = 0;
    int protection = 0;
};

// Health is fixed at 1, so promotion makes the piece more useful but no harder to kill.
PieceTraits minstrel(MinstrelRank rank) {
    const auto& empower = kind<EmpowerEffectData>();
    const auto& protection = kind<ProtectedEffectData>();
    return {.name = std::move(rank.name),
            .summary = "Fragile support piece that boosts allies",
            .quote = std::move(rank.quote),
            .maxHp = 1,
            .moves = perDirection(orthogonal,
                                  [&](Coord direction) {
                                      // Two single moves on the same tile, since one move carries
                                      // one effect. The Bard thus gives each orthogonal neighbour
                                      // Empower 2 and Protected 1.
                                      return MovePattern{single(direction, empower, rank.empower),
                                                         single(direction, protection, rank.protection)};
                                  }),
            .glyph = rank.glyph};
}

}  // namespace

PlayerMinstrel1PieceData::PlayerMinstrel1PieceData()
    : PlayerPieceData(minstrel({.name = "Minstrel", .glyph = solid(62825), .empower = 1, .protection = 1}), 0,
                      &kind<PlayerMinstrel2PieceData>(), shopCost) {}

PlayerMinstrel2PieceData::PlayerMinstrel2PieceData()
    : PlayerPieceData(minstrel({.name = "Bard", .glyph = solid(63398), .empower = 2, .protection = 1}), 1,
                      &kind<PlayerMinstrel3PieceData>(), 0) {}

PlayerMinstrel3PieceData::PlayerMinstrel3PieceData()
    : PlayerPieceData(
          minstrel({.name = "Muse", .glyph = solid(62409), .quote = "Simply divine", .empower = 3, .protection = 1}), 2,
          nullptr, 0) {}

// ---- Herbalist family: leeches the pieces next to it (allies too), poisons a ring further out.

namespace {

// The border of the 5 by 5 square around the piece without its four axis tiles: 16 tiles less (2,
// 0), (-2, 0), (0, 2) and (0, -2) leaves these 12.
constexpr std::array<Coord, 12> poisonTiles{
    {{1, 2}, {2, 2}, {2, 1}, {1, -2}, {2, -2}, {2, -1}, {-1, 2}, {-2, 2}, {-2, 1}, {-1, -2}, {-2, -2}, {-2, -1}}};
// The diagonal neighbours, which neither the leech nor the poison tiles contain, so the curse adds
// new targets instead of stacking on old ones.
constexpr std::array<Coord, 4> curseTiles{{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

struct HerbalistRank {
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    // Falls from 3 to 2 to 1 as leech and poison rise from 1 to 3, so each promotion trades health
    // for strength.
    int maxHp = 1;
    int leech = 0;
    int poison = 0;
    // 0: no curse moves.
    int curse = 0;
};

PieceTraits herbalist(HerbalistRank rank) {
    // Four leech moves beside the piece and twelve poison moves further out. Both patterns are the
    // same at every rank; only their strengths differ.
    MovePattern moves = concat({singles(kind<InstantLeechEffectData>(), rank.leech, orthogonal),
                                singles(kind<PoisonEffectData>(), rank.poison, poisonTiles)});
    // Without this test the first two ranks, which leave curse at 0, would still get four curse
    // moves of strength 0. The old pattern is moved into the list and the joined one assigned
    // back, so moves is whole again when the traits take it. For the Witch it then holds 4 + 12 +
    // 4 = 20 moves.
    if (rank.curse > 0) moves = concat({std::move(moves), singles(kind<CurseEffectData>(), rank.curse, curseTiles)});
    return {.name = std::move(rank.name),
            .summary = "Powerful piece that can hurt nearby allies",
            .quote = std::move(rank.quote),
            .maxHp = rank.maxHp,
            .moves = std::move(moves),
            .glyph = rank.glyph};
}

}  // namespace

PlayerHerbalist1PieceData::PlayerHerbalist1PieceData()
    : PlayerPieceData(herbalist({.name = "Herbalist", .glyph = solid(62680), .maxHp = 3, .leech = 1, .poison = 1}), 0,
                      &kind<PlayerHerbalist2PieceData>(), shopCost) {}

PlayerHerbalist2PieceData::PlayerHerbalist2PieceData()
    : PlayerPieceData(herbalist({.name = "Apothecary", .glyph = solid(61635), .maxHp = 2, .leech = 2, .poison = 2}), 1,
                      &kind<PlayerHerbalist3PieceData>(), 0) {}

PlayerHerbalist3PieceData::PlayerHerbalist3PieceData()
    : PlayerPieceData(herbalist({.name = "Witch",
                                 .glyph = solid(63208),
                                 .quote = "Nothing is off limits",
                                 .maxHp = 1,
                                 .leech = 3,
                                 .poison = 3,
                                 .curse = 1}),
                      2, nullptr, 0) {}

// ---- Shell family: ranged damage on rings that grow with the rank; its kills leave Tentacles.

namespace {

// Just the four axis tiles at distance 2. Each larger ring has, on every side, the axis tile and
// the two tiles next to it, 4 times 3 = 12 in all. The diagonals stay uncovered and the rings
// share no tile, so joining them never hits a square twice.
constexpr std::array<Coord, 4> shellRing2{{{0, -2}, {0, 2}, {-2, 0}, {2, 0}}};
constexpr std::array<Coord, 12> shellRing3{
    {{0, -3}, {-1, -3}, {1, -3}, {0, 3}, {-1, 3}, {1, 3}, {-3, 0}, {-3, -1}, {-3, 1}, {3, 0}, {3, -1}, {3, 1}}};
constexpr std::array<Coord, 12> shellRing4{
    {{0, -4}, {-1, -4}, {1, -4}, {0, 4}, {-1, 4}, {1, 4}, {-4, 0}, {-4, -1}, {-4, 1}, {4, 0}, {4, -1}, {4, 1}}};

// The description takes the Tentacle's kind itself, the same one the kill resolver places, so
// changing the summoned piece means changing both spots.
PieceTraits shell(Rank rank) {
    return {.name = std::move(rank.name),
            .summary = "Ranged occult summoner",
            .quote = std::move(rank.quote),
            .description = {text("Places a"), pieceSpan(kind<PlayerTentaclePieceData>()),
                            text("in the place of killed enemies")},
            .maxHp = rank.maxHp,
            .moves = std::move(rank.moves),
            .glyph = rank.glyph};
}

}  // namespace

PlayerShell1PieceData::PlayerShell1PieceData()
    : PlayerShellFamilyPieceData(shell({.name = "Shell",
                                        .glyph = rolePlaying(60084),
                                        .maxHp = 1,
                                        .moves = singles(kind<InstantDamageEffectData>(), 2, shellRing2)}),
                                 0, &kind<PlayerShell2PieceData>(), shopCost) {}

// Keeps the inner ring and adds the next one, 4 + 12 = 16 tiles, with damage 3 on both rings.
PlayerShell2PieceData::PlayerShell2PieceData()
    : PlayerShellFamilyPieceData(shell({.name = "Snail",
                                        .glyph = rolePlaying(60068),
                                        .maxHp = 2,
                                        .moves = concat({singles(kind<InstantDamageEffectData>(), 3, shellRing2),
                                                         singles(kind<InstantDamageEffectData>(), 3, shellRing3)})}),
                                 1, &kind<PlayerShell3PieceData>(), 0) {}

// All three rings at damage 4, which makes 4 + 12 + 12 = 28 tiles.
PlayerShell3PieceData::PlayerShell3PieceData()
    : PlayerShellFamilyPieceData(shell({.name = "Octopus",
                                        .glyph = rolePlaying(59984),
                                        .maxHp = 3,
                                        .moves = concat({singles(kind<InstantDamageEffectData>(), 4, shellRing2),
                                                         singles(kind<InstantDamageEffectData>(), 4, shellRing3),
                                                         singles(kind<InstantDamageEffectData>(), 4, shellRing4)})}),
                                 2, nullptr, 0) {}

// ---- Grain family: static economy pieces without moves.

struct PlayerGrainFamilyPieceData::Rank {
    std::string name;
    Glyph glyph;
    std::optional<std::string> quote{};
    // Doubles with each rank, 1, 2, 4, and vault doubles along with it, 8, 16, 32.
    int income = 0;
    int vault = 0;
};

// Leaves moves unset and marks the piece static, so its whole worth lies in the two effects it
// gains on arrival. Income and vault are stored as fields because the resolver needs them later,
// when the rank record is gone.
PlayerGrainFamilyPieceData::PlayerGrainFamilyPieceData(const Rank& rank, int rankIndex,
                                                       const PlayerPieceData* promotion, int cost)
    : PlayerPieceData(
          {.name = rank.name,
           .summary = "Economy piece that boosts piece income",
           .quote = rank.quote,
           .description = {text("Gains"), effectSpan(kind<IncomeEffectData>(), rank.income), text("and"),
                           effectSpan(kind<VaultEffectData>(), rank.vault), text("when placed on the board")},
           .maxHp = 1,
           .isStatic = true,
           .glyph = rank.glyph},
          rankIndex, promotion, cost),
      income(rank.income), vault(rank.vault) {}

PlayerGrain1PieceData::PlayerGrain1PieceData()
    : PlayerGrainFamilyPieceData(
          {.name = "Grain", .glyph = solid(58061), .quote = "Food for the family", .income = 1, .vault = 8}, 0,
          &kind<PlayerGrain2PieceData>(), shopCost) {}

PlayerGrain2PieceData::PlayerGrain2PieceData()
    : PlayerGrainFamilyPieceData(
          {.name = "Fish", .glyph = solid(62840), .quote = "Food for the village", .income = 2, .vault = 16}, 1,
          &kind<PlayerGrain3PieceData>(), 0) {}

PlayerGrain3PieceData::PlayerGrain3PieceData()
    : PlayerGrainFamilyPieceData(
          {.name = "Cow", .glyph = solid(63176), .quote = "Food for the kingdom", .income = 4, .vault = 32}, 2, nullptr,
          0) {}

// ---- Behaviour.

namespace {}  // namespace

// Splash hits only enemies and carries no source, so it neither splashes again nor provokes a
// hit-back. A later resolver that replaces the hit (Vulnerable, Protected) drops it.
EventPtr PlayerScoutFamilyPieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                             const PiecePtr& piece) const {
    // Pieces are compared by identity, so another Scout's hit does not trigger this one. A piece
    // that is no longer alive causes no splash, even for a hit it dealt itself.
    if (!piece->alive || event->source != piece) return event;
    const BoardPiece* target = event->target->asBoardPiece();
    // A target that is not a board piece has no tile, hence no neighbours to hit.
    if (!target) return event;
    // Adds one damage event per orthogonal neighbour of the target, with the coordinates fixed
    // now, so the splash stays where the target stood even if it later moves. An Archer hitting a
    // piece on (3, 3) sends 2 damage each to (4, 3), (2, 3), (3, 4) and (3, 2); the diagonal
    // neighbours are spared.
    for (Coord offset : orthogonal)
        event->addPostEvent(makeEvent<DamagePieceAtCoordEvent>(target->coord() + offset, splash));
    return event;
}

// The heal is an effect the piece applies, so its own Empower and Weak change it.
EventPtr PlayerSnakeFamilyPieceData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                                           const PiecePtr& piece) const {
    // The piece is passed both as the one applying the effect and as the one receiving it. A dead
    // piece queues no heal.
    if (piece->alive) event->addPostEvent(makeEvent<AddEffectEvent>(kind<InstantHealEffectData>(), piece, piece, heal));
    return event;
}

// Also for a hit its shield swallows whole; not for one a Protected on it sends elsewhere, as the
// redirect replaces this event.
EventPtr PlayerRookFamilyPieceData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                            const PiecePtr& piece) const {
    // Only the target is checked, so damage without a source counts too. Every event adds its own
    // Regrowth: a Castle hit twice queues 2 and then 2 again.
    if (piece->alive && event->target == piece)
        event->addPostEvent(makeEvent<AddEffectEvent>(kind<RegrowthEffectData>(), piece, piece, regrowth));
    return event;
}

// The victim's removal is a pre-event of the kill, so its tile is free when the Tentacle arrives.
EventPtr PlayerShellFamilyPieceData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event,
                                                           const PiecePtr& piece) const {
    // The killer must itself be alive when the kill is resolved; a Shell that has died by then
    // leaves no Tentacle.
    if (!piece->alive || event->source != piece) return event;
    // The new piece is created right here with a copy of the victim's coordinate, and only its
    // placing waits for the post-event, so nothing has to ask the removed victim for its tile
    // later. A victim that is not a board piece leaves nothing behind.
    if (const BoardPiece* victim = event->target->asBoardPiece())
        event->addPostEvent(
            makeEvent<BoardAddPieceEvent>(BoardPiece::create(kind<PlayerTentaclePieceData>(), victim->coord())));
    return event;
}

// Reacts only to the piece's own arrival, since the event also names the piece it is about and any
// other one is passed over. The two effects are queued separately, Income first, each with the
// piece as both giver and receiver; a Fish gets Income 2 and Vault 16.
EventPtr PlayerGrainFamilyPieceData::resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                                                   const PiecePtr& piece) const {
    if (event->piece != piece) return event;
    event->addPostEvent(makeEvent<AddEffectEvent>(kind<IncomeEffectData>(), piece, piece, income));
    event->addPostEvent(makeEvent<AddEffectEvent>(kind<VaultEffectData>(), piece, piece, vault));
    return event;
}

}  // namespace vorrald
