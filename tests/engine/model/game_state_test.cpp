/*
 * Covers the state a round is built from: its random streams, the shop and inventory slots, and
 * the identity and lookup of pieces. Slots exist from the start, and upgrades only raise how many
 * are open, which limits what a shop can be filled with. Pieces carry an id of their own, while
 * their kind and values may change during play.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/piece_data_service.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "model/game_state.h"
#include "model/piece_lookups.h"

namespace vorrald {
namespace {

TEST(GameState, RandomStreamsAreSetOnlyOnce) {
    GameState state;
    state.setRoundRng(Rng(1));
    state.setTurnRng(Rng(2));
    // The first pair spells out its type so that the braces of the second can convert to it. Both
    // setters then run through the same check.
    for (auto [set, name] : {std::pair<void (GameState::*)(Rng), const char*>{&GameState::setRoundRng, "roundRng"},
                             {&GameState::setTurnRng, "turnRng"}}) {
        try {
            (state.*set)(Rng(3));
            // Reached only when the setter returned without throwing.
            ADD_FAILURE() << name << " was set twice";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
        }
    }
    // The refused calls offered seed 3, so seeds 1 and 2 show that the first streams stayed in
    // place.
    EXPECT_EQ(state.roundRng().seed(), 1u);
    EXPECT_EQ(state.turnRng().seed(), 2u);
}

TEST(ShopAndInventory, OpenSlotsGrowWithUpgrades) {
    Shop shop;
    EXPECT_EQ(shop.slots.size(), 5u);
    EXPECT_EQ(shop.openSlots, 2);
    // Two slots are open at first and each upgrade opens one more: 2 + 3 reaches the shop's 5
    // slots.
    for (int i = 0; i < 3; ++i) shop.upgrade();
    EXPECT_EQ(shop.level, 3);
    EXPECT_EQ(shop.openSlots, 5);

    Inventory inventory;
    EXPECT_EQ(inventory.slots.size(), 6u);
    EXPECT_EQ(inventory.openSlots, 2);
    for (int i = 0; i < 4; ++i) inventory.upgrade();
    EXPECT_EQ(inventory.level, 4);
    EXPECT_EQ(inventory.openSlots, 6);
}

TEST(ShopAndInventory, FillTakesAPiecePerOpenSlotAtMostAndEmptiesTheRest) {
    Shop shop;
    const auto a = ShopPiece::create(kind<PlayerRook1PieceData>(), 0);
    const auto b = ShopPiece::create(kind<PlayerScout1PieceData>(), 1);
    const auto c = ShopPiece::create(kind<PlayerSnake1PieceData>(), 2);
    // Three pieces do not fit two open slots. The call must refuse before it writes anything,
    // which is why slot 0 is still empty.
    EXPECT_THROW(shop.fill({a, b, c}), std::invalid_argument);
    EXPECT_EQ(shop.slots[0], nullptr);

    shop.fill({a, b});
    EXPECT_EQ(shop.slots[0], a);
    EXPECT_EQ(shop.slots[1], b);
    EXPECT_EQ(shop.slots[2], nullptr);

    // An offer drawn before an upgrade landed is a slot short.
    shop.upgrade();
    shop.fill({b, a});
    EXPECT_EQ(shop.slots[0], b);
    EXPECT_EQ(shop.slots[1], a);
    EXPECT_EQ(shop.slots[2], nullptr);
    // One piece goes into three open slots, and the piece left in slot 1 by the previous fill must
    // be cleared.
    shop.fill({c});
    EXPECT_EQ(shop.slots[0], c);
    EXPECT_EQ(shop.slots[1], nullptr);
}

TEST(Pieces, IdentityIsTheIdNotTheValues) {
    const auto a = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 1});
    const auto b = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 1});
    EXPECT_FALSE(*a == *b);
    // The text form of a UUID is 32 hex digits and 4 hyphens. Index 14 begins the third group,
    // which holds the version, and index 19 begins the fourth, which holds the variant.
    EXPECT_EQ(a->id().size(), 36u);
    EXPECT_EQ(a->id()[14], '4') << "version 4";
    EXPECT_NE(std::string("89ab").find(a->id()[19]), std::string::npos) << "RFC 4122 variant";

    const std::string id = a->id();
    // Kind, hit points and experience all change on the same object, yet the id has to stay, since
    // equality rests on it.
    a->data = &kind<PlayerRook2PieceData>();
    a->hp = 1;
    a->xp = 2;
    EXPECT_TRUE(*a == *a);
    EXPECT_EQ(a->id(), id);

    // The other rook has the same kind as the first one had but was left alone, so it still shows
    // the starting values.
    EXPECT_EQ(b->hp, 4);
    EXPECT_EQ(b->maxHp, 4);
    EXPECT_EQ(b->xp, 0);
    EXPECT_EQ(b->shield, 0);
    EXPECT_TRUE(b->effects.empty());
    EXPECT_TRUE(b->alive);
    EXPECT_FALSE(b->hasActed);
}

TEST(Pieces, LookupsFindKingBossAndKinds) {
    GameState state;
    state.board.addPiece(BoardPiece::create(kind<PlayerKingPieceData>(), {0, 0}));
    const auto& service = PieceDataService::instance();
    const auto boss = BoardPiece::create(*service.bossPieces[0], {3, 3});
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    // The rook comes first, so the king and boss lookups must skip pieces that do not match. The
    // boss is not on the board: the lookups search the list they are given.
    std::vector<BoardPiecePtr> pieces{rook, boss, state.board.kingPiece()};

    EXPECT_EQ(firstKing(pieces), state.board.kingPiece());
    EXPECT_EQ(firstBoss(pieces), boss);
    EXPECT_EQ(firstDataType(pieces, kind<PlayerRook1PieceData>()), rook);
    // The list holds a PlayerRook1PieceData, and a different rook class must not match it.
    EXPECT_EQ(firstDataType(pieces, kind<PlayerRook2PieceData>()), nullptr);
    EXPECT_EQ(firstBoss(std::vector<BoardPiecePtr>{rook}), nullptr);
}

}  // namespace
}  // namespace vorrald
