/*
 * Pins the content catalogue as data: which piece and effect kinds are listed, in what order, and
 * with what costs, ranks, move patterns, merge rules and description chips. The tests read shared
 * instances through PieceDataService, EffectDataService and kind<T>(). Where identity matters they
 * compare addresses; elsewhere describe, describeFlat and names turn the data into strings, so a
 * mismatch prints as readable text. No board is set up and no event is resolved, so the tests do
 * not depend on each other's order. Many lists are compared whole, so adding, moving or retuning a
 * kind usually means changing the expected values here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/piece_data_service.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"

namespace vorrald {
namespace {

// "Damage 3 (1, -2)": readable in a failure message, and compares effect kind, strength and offset.
std::string describe(const MoveEffect& entry) {
    // The strength is printed even when it is 0, so a tile marker reads "Movement 0 (0, -1)" and
    // the expected strings must include the 0.
    return entry.effect->name + " " + std::to_string(entry.strength) + " " + entry.offset.toString();
}

// Flattening drops the borders between chains, so a test that cares how entries are grouped has to
// look at moves as well.
std::vector<std::string> describeFlat(const PieceData& piece) {
    std::vector<std::string> out;
    for (const MoveEffect* entry : piece.flatMoves()) out.push_back(describe(*entry));
    return out;
}

// Accepts any range of non-null pointers to objects with a name, which lets the same helper serve
// the piece lists and the effect list.
std::vector<std::string> names(const auto& kinds) {
    std::vector<std::string> out;
    for (const auto* k : kinds) out.push_back(k->name);
    return out;
}

TEST(PieceCatalogue, PlayerPiecesListFamiliesByRankThenSpecials) {
    // The first 30 names are ten families of three, each in rank order (Scout, Archer, Cannon).
    // The eight specials follow, so the King sits at index 30.
    const std::vector<std::string> expected{
        "Scout",       "Archer",        "Cannon",   "Duchess",    "Princess", "Queen",     "Snake",      "Wyvern",
        "Hydra",       "Rook",          "Castle",   "Stronghold", "Squire",   "Knight",    "Commander",  "Bishop",
        "Cardinal",    "Patriarch",     "Minstrel", "Bard",       "Muse",     "Herbalist", "Apothecary", "Witch",
        "Shell",       "Snail",         "Octopus",  "Grain",      "Fish",     "Cow",       "King",       "Flag",
        "Lasso Spell", "Tornado Spell", "Moat",     "Wall",       "Obstacle", "Tentacle"};
    const auto& service = PieceDataService::instance();
    EXPECT_EQ(names(service.playerPieces()), expected);
    // Equal addresses, not just equal names, show that the list holds the shared instance that
    // kind<T>() returns.
    EXPECT_EQ(service.playerPieces()[0], &kind<PlayerScout1PieceData>());
    EXPECT_EQ(service.specialPieces.front(), &kind<PlayerKingPieceData>());
    EXPECT_EQ(names(service.enemyPieces), (std::vector<std::string>{"Frog", "Lance", "Sling", "Crab"}));
    // The boss has a list of its own and must not turn up among the ordinary enemies checked
    // above.
    EXPECT_EQ(names(service.bossPieces), std::vector<std::string>{"False King"});
}

TEST(PieceCatalogue, ShopDrawsTenFamilyKindsAndFiveSpecials) {
    const auto& service = PieceDataService::instance();
    std::vector<const PlayerPieceData*> basic, special;
    // playerPieces() also contains the specials, and some of those have a cost. They stay out of
    // this list only because their rank is not 0, so a paid special given rank 0 would break the
    // count of ten below.
    for (const auto* piece : service.playerPieces())
        if (piece->cost >= 1 && piece->rank == 0) basic.push_back(piece);
    // Cost alone decides here. King, Obstacle and Tentacle are special pieces too, but they are
    // not for sale and so are absent from the expected names.
    for (const auto* piece : service.specialPieces)
        if (piece->cost > 0) special.push_back(piece);

    // Stops the test before the loop can index past the ten families.
    ASSERT_EQ(basic.size(), 10u);
    // The i-th piece found must be the rank 0 member of family i, so the order is checked along
    // with the membership.
    for (std::size_t i = 0; i < basic.size(); ++i) EXPECT_EQ(basic[i], service.playerPieceFamilies[i][0]);
    EXPECT_EQ(names(special), (std::vector<std::string>{"Flag", "Lasso Spell", "Tornado Spell", "Moat", "Wall"}));
}

TEST(PieceCatalogue, FamiliesPromoteRankByRankAndOnlyRankZeroIsSold) {
    for (const auto& family : PieceDataService::instance().playerPieceFamilies) {
        // Adds the family's first name to each failure in this pass, since the pointer and number
        // comparisons would not say which family broke.
        SCOPED_TRACE(family[0]->name);
        EXPECT_EQ(family[0]->promotion, family[1]);
        EXPECT_EQ(family[1]->promotion, family[2]);
        // A null promotion marks the end of the line, so code that follows promotion has to check
        // for it at rank 2.
        EXPECT_EQ(family[2]->promotion, nullptr);
        for (int rank = 0; rank < 3; ++rank) {
            EXPECT_EQ(family[rank]->rank, rank);
            // A cost of 0 on ranks 1 and 2 means they can only be reached by promotion, for
            // example Scout at 3, then Archer and Cannon at 0.
            EXPECT_EQ(family[rank]->cost, rank == 0 ? 3 : 0);
        }
    }
    // Specials stand outside the rank system and have nothing to promote to.
    for (const auto* piece : PieceDataService::instance().specialPieces) EXPECT_EQ(piece->promotion, nullptr);
    // Promotion points at the shared instance, so a promoted piece compares as that kind.
    EXPECT_TRUE(kind<PlayerGrain1PieceData>().promotion->is<PlayerGrain2PieceData>());
    EXPECT_TRUE(kind<PlayerGrain3PieceData>().isStatic);
}

// Invariants of every pattern: tile markers carry no strength, applied effects at least 1, and the
// piece's own tile is never a target.
// A board's pieces and effects are passed by for the events their kinds leave alone.
TEST(PieceCatalogue, KindsResolveOnlyTheEventsTheirClassesOverride) {
    // Equality with a single bit means that this kind handles damage events and no others.
    EXPECT_EQ(kind<PlayerScout1PieceData>().resolvedKinds(), eventKindBit<DamagePieceEvent>);
    // An empty set lets a board skip the piece for each event.
    EXPECT_EQ(kind<PlayerDuchess1PieceData>().resolvedKinds(), EventKindSet{0});
    EXPECT_EQ(kind<PlayerSnake2PieceData>().resolvedKinds(), eventKindBit<BeginTurnEvent>);
    // Only the damage bit is masked out and tested, because this effect also reacts to other
    // events, such as the end of the turn.
    EXPECT_NE(kind<ProtectedEffectData>().resolvedKinds() & eventKindBit<DamagePieceEvent>, EventKindSet{0});
}

TEST(PieceCatalogue, EveryPatternEntryIsWellFormed) {
    const auto& service = PieceDataService::instance();
    // The three lists hold different pointer types, so they are gathered as pointers to the common
    // base before one loop checks them all.
    std::vector<const PieceData*> all;
    for (const auto* piece : service.playerPieces()) all.push_back(piece);
    for (const auto* piece : service.enemyPieces) all.push_back(piece);
    for (const auto* piece : service.bossPieces) all.push_back(piece);

    for (const auto* piece : all) {
        SCOPED_TRACE(piece->name);
        // An empty chain would leave no trace in flatMoves(), so it has to be looked for in moves
        // itself.
        for (const auto& chain : piece->moves) EXPECT_FALSE(chain.empty());
        for (const MoveEffect* entry : piece->flatMoves()) {
            // A fatal check, because the lines below dereference the effect.
            ASSERT_NE(entry->effect, nullptr);
            EXPECT_NE(entry->offset, (Coord{0, 0}));
            // The King shows both sides of the rule: its Movement and Spawn entries have strength
            // 0, its Damage entries strength 1.
            if (entry->effect->targetsTilesOnly())
                EXPECT_EQ(entry->strength, 0);
            else
                EXPECT_GE(entry->strength, 1);
        }
    }
}

TEST(PiecePatterns, KingStrikesStepsAndPlacesOnEachNeighbourInTurn) {
    // The four orthogonal neighbours come first, then the four diagonals. The order is part of
    // what is tested.
    const std::vector<Coord> order{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    std::vector<std::string> expected;
    // Offsets form the outer loop, so all three effects for one tile come before the next tile: 8
    // offsets times 3 effects gives the 24 entries.
    for (Coord offset : order)
        for (std::string effect : {"Damage 1 ", "Movement 0 ", "Spawn 0 "})
            expected.push_back(effect + offset.toString());

    const auto& king = kind<PlayerKingPieceData>();
    EXPECT_EQ(king.moves.size(), 24u);  // every entry its own chain
    EXPECT_EQ(describeFlat(king), expected);

    // uniqueMoves() reduces the 24 entries to one per effect, ignoring the offset and keeping the
    // order of first appearance.
    const auto unique = king.uniqueMoves();
    ASSERT_EQ(unique.size(), 3u);
    EXPECT_TRUE(unique[0]->effect->is<InstantDamageEffectData>());
    EXPECT_TRUE(unique[1]->effect->is<MovementEffectData>());
    EXPECT_TRUE(unique[2]->effect->is<SpawnEffectData>());
}

TEST(PiecePatterns, QueenHasFortyUnblockableSinglesPrincessHasEightRays) {
    const auto& queen = kind<PlayerDuchess3PieceData>();
    // Eight directions times five distances. With one tile per chain, no entry depends on a nearer
    // one, whereas the Princess below has one chain per direction.
    ASSERT_EQ(queen.moves.size(), 40u);
    for (const auto& chain : queen.moves) ASSERT_EQ(chain.size(), 1u);
    const auto flat = describeFlat(queen);
    EXPECT_EQ(flat[0], "Damage 3 (0, -1)");
    // The flat index is direction * 5 + distance - 1. Index 4 is therefore the far end of the
    // first direction, 5 the start of the second, and 39 the far end of the eighth.
    EXPECT_EQ(flat[4], "Damage 3 (0, -5)");
    EXPECT_EQ(flat[5], "Damage 3 (1, 0)");
    EXPECT_EQ(flat[39], "Damage 3 (-5, -5)");

    const auto& princess = kind<PlayerDuchess2PieceData>();
    ASSERT_EQ(princess.moves.size(), 8u);
    // Chain 1 is the ray along (1, 0), and its entries run outwards, so the last one lies five
    // tiles away.
    EXPECT_EQ(princess.moves[1].size(), 5u);
    EXPECT_EQ(describe(princess.moves[1].back()), "Damage 2 (5, 0)");
}

TEST(PiecePatterns, CommanderDamagesTheOuterRingAndShieldsNeighboursThenKnightTiles) {
    const auto flat = describeFlat(kind<PlayerSquire3PieceData>());
    // 12 ring tiles at indexes 0 to 11, 8 neighbours at 12 to 19 and 8 knight tiles at 20 to 27
    // make 28.
    ASSERT_EQ(flat.size(), 28u);
    EXPECT_EQ(flat[0], "Damage 3 (-3, -1)");
    EXPECT_EQ(flat[11], "Damage 3 (-3, 1)");
    EXPECT_EQ(flat[12], "Shield 3 (0, -1)");
    EXPECT_EQ(flat[19], "Shield 3 (-1, -1)");

    // The last eight are the Knight's damage tiles, in the Knight's order.
    const auto knight = kind<PlayerSquire2PieceData>().flatMoves();
    // Only the offsets are taken from the Knight; the effect and strength must be the Commander's
    // own Shield 3.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(flat[20 + i], "Shield 3 " + knight[i]->offset.toString());
}

TEST(PiecePatterns, BishopAlternatesRaysPerDirection) {
    const auto& bishop = kind<PlayerBishop1PieceData>();
    std::vector<std::string> chains;
    // Each chain becomes one string, so this comparison covers the grouping into chains, which
    // describeFlat would lose.
    for (const auto& chain : bishop.moves) {
        std::string text;
        for (const auto& entry : chain) text += describe(entry) + "; ";
        chains.push_back(text);
    }
    // Two chains share each diagonal, one per effect, so four diagonals give eight chains of two
    // tiles each.
    EXPECT_EQ(chains, (std::vector<std::string>{
                          "Vulnerable 1 (1, -1); Vulnerable 1 (2, -2); ",
                          "Weak 1 (1, -1); Weak 1 (2, -2); ",
                          "Vulnerable 1 (-1, 1); Vulnerable 1 (-2, 2); ",
                          "Weak 1 (-1, 1); Weak 1 (-2, 2); ",
                          "Heal 1 (-1, -1); Heal 1 (-2, -2); ",
                          "Thorned 1 (-1, -1); Thorned 1 (-2, -2); ",
                          "Heal 1 (1, 1); Heal 1 (2, 2); ",
                          "Thorned 1 (1, 1); Thorned 1 (2, 2); ",
                      }));
    // Higher ranks reach further along the same rays.
    EXPECT_EQ(kind<PlayerBishop3PieceData>().moves[0].size(), 4u);
}

TEST(PiecePatterns, KindsWithoutMoves) {
    for (const PieceData* piece :
         std::vector<const PieceData*>{&kind<PlayerGrain1PieceData>(), &kind<PlayerGrain3PieceData>(),
                                       &kind<PlayerObstaclePieceData>(), &kind<PlayerMoatPieceData>()}) {
        EXPECT_TRUE(piece->moves.empty()) << piece->name;
        // uniqueMoves() must also cope with a kind that has no patterns and return an empty
        // result.
        EXPECT_TRUE(piece->uniqueMoves().empty()) << piece->name;
    }
}

TEST(EnemyCatalogue, WaveCostsBountiesAndGraphic) {
    const auto& service = PieceDataService::instance();
    std::vector<int> costs;
    for (const auto* enemy : service.enemyPieces) {
        // Collected in list order, so the expected 1, 3, 3, 3 belong to Frog, Lance, Sling and
        // Crab.
        costs.push_back(enemy->waveCost);
        EXPECT_EQ(enemy->bounty, 2);
        EXPECT_EQ(enemy->buildGraphic().color, Argb{0xFFFF4F4F});
        // Ordinary enemies share the boss's colour, so the missing badge is what tells them apart.
        EXPECT_FALSE(enemy->buildGraphic().badge.has_value());
    }
    EXPECT_EQ(costs, (std::vector<int>{1, 3, 3, 3}));

    const auto& boss = kind<EnemyBossPieceData>();
    EXPECT_EQ(boss.waveCost, 0);
    EXPECT_EQ(boss.maxHp, 10);
    const PieceGraphic graphic = boss.buildGraphic();
    EXPECT_EQ(graphic.color, Argb{0xFFFF4F4F});
    // Must be fatal, since the next line dereferences the optional.
    ASSERT_TRUE(graphic.badge.has_value());
    EXPECT_EQ(graphic.badge->glyph, (Glyph{IconSet::solid, 62796}));
    EXPECT_EQ(kind<PlayerKingPieceData>().buildGraphic().color, Argb{0xFF2A2A2A});
}

TEST(EffectCatalogue, TwentyKindsInCatalogueOrder) {
    const std::vector<std::string> expected{"Movement",  "Spawn",   "Damage", "Heal",      "Shield",
                                            "Leech",     "Empower", "Weak",   "Resilient", "Vulnerable",
                                            "Protected", "Thorned", "Haste",  "Slowness",  "Regrowth",
                                            "Poison",    "Curse",   "Recall", "Income",    "Vault"};
    const auto& effects = EffectDataService::instance().effects;
    EXPECT_EQ(names(effects), expected);
    // Index 2 has to be the shared instance, and it confirms that the kind shown as "Damage" is
    // InstantDamageEffectData.
    EXPECT_EQ(effects[2], &kind<InstantDamageEffectData>());
}

TEST(EffectCatalogue, MergeTypesTargetsAndPersistence) {
    // The rows below fill these fields by position, and three neighbouring bools are easily
    // swapped without a compile error: persistent, then enemies, then allies.
    struct Case {
        const EffectData& effect;
        EffectMergeType merge;
        bool persistent, enemies, allies;
    };
    // Tile effects target neither side and Leech targets both. Only the last three rows merge by
    // max; the others stack.
    const Case cases[] = {
        {kind<MovementEffectData>(), EffectMergeType::stack, false, false, false},
        {kind<SpawnEffectData>(), EffectMergeType::stack, false, false, false},
        {kind<InstantDamageEffectData>(), EffectMergeType::stack, false, true, false},
        {kind<InstantLeechEffectData>(), EffectMergeType::stack, false, true, true},
        {kind<InstantHasteEffectData>(), EffectMergeType::stack, false, false, true},
        {kind<WeakEffectData>(), EffectMergeType::stack, true, true, false},
        {kind<ProtectedEffectData>(), EffectMergeType::stack, true, false, true},
        {kind<CurseEffectData>(), EffectMergeType::stack, true, true, false},
        {kind<RecallEffectData>(), EffectMergeType::max, false, false, true},
        {kind<IncomeEffectData>(), EffectMergeType::max, true, false, true},
        {kind<VaultEffectData>(), EffectMergeType::max, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect.name);
        EXPECT_EQ(c.effect.mergeType, c.merge);
        EXPECT_EQ(c.effect.isPersistent, c.persistent);
        EXPECT_EQ(c.effect.targetsEnemies, c.enemies);
        EXPECT_EQ(c.effect.targetsAllies, c.allies);
    }
}

// Description chips point at the shared kind instances, so a tooltip can compare them by kind.
TEST(Descriptions, ChipsReferToSharedKinds) {
    const auto& shell = kind<PlayerShell1PieceData>().description;
    ASSERT_EQ(shell.size(), 3u);
    // std::get throws if the span holds another alternative, so this also checks that the middle
    // span is a piece chip.
    EXPECT_EQ(std::get<PieceSpanData>(shell[1]).piece, &kind<PlayerTentaclePieceData>());

    const auto& cow = kind<PlayerGrain3PieceData>().description;
    ASSERT_EQ(cow.size(), 5u);
    // The two effect chips sit at positions 1 and 3 of the five spans, and each carries its own
    // strength.
    const auto income = std::get<EffectSpanData>(cow[1]), vault = std::get<EffectSpanData>(cow[3]);
    EXPECT_EQ(income.effect, &kind<IncomeEffectData>());
    EXPECT_EQ(income.strength, 4);
    EXPECT_EQ(vault.effect, &kind<VaultEffectData>());
    EXPECT_EQ(vault.strength, 32);
}

}  // namespace
}  // namespace vorrald
