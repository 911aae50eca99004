/*
 * Checks how kinds compare and how applied effects merge, are looked up and are owned. A kind is
 * reached through kind<T>() and matched by class, so two objects of one class count as one kind.
 * An applied effect joins a kind, a source piece, a target piece and a strength. Merging changes
 * the first effect in place, and a piece's effect list holds effects that refer back to pieces.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/effects.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/applied_effect.h"
#include "model/piece.h"

namespace vorrald {
namespace {

TEST(Kinds, SameClassIsSameKindWhateverTheInstance) {
    EXPECT_TRUE(kind<PlayerRook1PieceData>().sameKind(kind<PlayerRook1PieceData>()));
    EXPECT_FALSE(kind<PlayerRook1PieceData>().sameKind(kind<PlayerRook2PieceData>()));
    // Promotions are built by the kinds themselves and still count as the same kind.
    EXPECT_TRUE(kind<PlayerRook1PieceData>().promotion->sameKind(kind<PlayerRook2PieceData>()));
    EXPECT_TRUE(kind<PlayerRook1PieceData>().isPlayerKind());
    EXPECT_TRUE(kind<PoisonEffectData>().sameKind(kind<PoisonEffectData>()));
    EXPECT_FALSE(kind<PoisonEffectData>().sameKind(kind<CurseEffectData>()));
}

TEST(Kinds, MergeTypesCombineStrengthsAndKeepTheFirstSource) {
    struct Case {
        EffectMergeType type;
        int expected;
        const char* text;
    };
    // Strengths 3 and then 2 go in: overwrite takes the later 2, stack adds to 5, max keeps 3.
    for (const Case c :
         {Case{EffectMergeType::overwrite, 2, "EffectMergeType.overwrite"},
          Case{EffectMergeType::stack, 5, "EffectMergeType.stack"},
          Case{EffectMergeType::max, 3, "EffectMergeType.max"}, Case{EffectMergeType::min, 2, "EffectMergeType.min"}}) {
        EXPECT_EQ(mergeStrengths(c.type, 3, 2), c.expected) << c.text;
        EXPECT_EQ(toString(c.type), c.text);
    }
    EXPECT_EQ(toString(MoveTargetType::valid), "MoveTargetType.valid");
    // Stacking stops at the int limits.
    EXPECT_EQ(mergeStrengths(EffectMergeType::stack, std::numeric_limits<int>::max(), 1),
              std::numeric_limits<int>::max());
    // INT_MIN plus -1 has no int result, and signed overflow is undefined, so the sum must be
    // clamped rather than added first.
    EXPECT_EQ(mergeStrengths(EffectMergeType::stack, std::numeric_limits<int>::min(), -1),
              std::numeric_limits<int>::min());

    const auto first = BoardPiece::create(kind<PlayerSnake1PieceData>(), {0, 1});
    const auto second = BoardPiece::create(kind<PlayerSnake1PieceData>(), {0, 2});
    // Both effects target the second piece but name different sources, so source() shows which one
    // survives the merge. The strength of 3 + 2 = 5 shows that poison stacks.
    const auto applied = AppliedEffect::create(kind<PoisonEffectData>(), first, second, 3);
    applied->mergeWith(*AppliedEffect::create(kind<PoisonEffectData>(), second, second, 2));
    EXPECT_EQ(applied->strength, 5);
    EXPECT_EQ(applied->source(), first);
    EXPECT_EQ(applied->target(), second);
}

TEST(Kinds, FirstEffectOfKindFindsByClassOrNothing) {
    const auto piece = BoardPiece::create(kind<PlayerSnake1PieceData>(), {0, 1});
    const auto poison = AppliedEffect::create(kind<PoisonEffectData>(), piece, piece, 1);
    const auto curse = AppliedEffect::create(kind<CurseEffectData>(), piece, piece, 1);
    const std::vector<AppliedEffectPtr> effects{poison, curse};
    EXPECT_EQ(firstEffectOfKind(effects, kind<CurseEffectData>()), curse);
    EXPECT_EQ(firstEffectOfKind(effects, kind<VaultEffectData>()), nullptr);
}

TEST(Kinds, EffectLinksDoNotKeepPiecesAlive) {
    std::weak_ptr<Piece> watch;
    {
        const auto piece = BoardPiece::create(kind<PlayerSnake1PieceData>(), {0, 1});
        // The piece owns this effect through its list, and the effect names the piece as both
        // source and target. An owning pointer back would close a cycle that never frees either.
        piece->effects.push_back(AppliedEffect::create(kind<RegrowthEffectData>(), piece, piece, 1));
        watch = piece;
    }
    EXPECT_TRUE(watch.expired()) << "a piece that heals itself must not own itself";
}

}  // namespace
}  // namespace vorrald
