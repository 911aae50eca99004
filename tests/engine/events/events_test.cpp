/*
 * Checks the events themselves: that each kind is dispatched to the matching resolver and handler
 * operation, how an event keeps its pre and post events, its text form and what its constructor
 * fills in. One list holding an event of each kind feeds the dispatch tests, and two recorders
 * built by macro from the same catalogue note which operation was reached, to be compared with
 * kindName(). The remaining tests build a few events by hand, and no game runs behind them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "events/event_handler.h"
#include "events/event_resolver.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

// The amount only helps to tell events apart when reading. Events are compared as pointers, so two
// calls with the same amount give two different events.
EventPtr gain(int amount) { return std::make_shared<GainPawnsEvent>(amount); }

// One event of every kind of the catalogue.
std::vector<EventPtr> oneOfEachKind() {
    // The pieces belong to no board or shop; the events only need something valid to point at,
    // since the tests dispatch them without carrying them out.
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    const auto frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {2, 0});
    const auto shop = ShopPiece::create(kind<PlayerScout1PieceData>(), 0);
    const auto stored = InventoryPiece::create(kind<PlayerScout1PieceData>(), 1);
    const auto poison = AppliedEffect::create(kind<PoisonEffectData>(), rook, frog, 2);
    const auto& damage = kind<InstantDamageEffectData>();
    // A kind added to the catalogue needs an entry here, and the count expected in the dispatch
    // test goes up with it.
    return {
        std::make_shared<BeginTurnEvent>(),
        std::make_shared<TurnEvent>(),
        std::make_shared<ExecuteNextPieceTurnEvent>(),
        std::make_shared<ExecutePieceTurnEvent>(rook),
        std::make_shared<EndTurnEvent>(),
        std::make_shared<SpawnEnemyWaveEvent>(std::vector<BoardPiecePtr>{frog}),
        std::make_shared<GameWinEvent>(),
        std::make_shared<GameLoseEvent>(),
        std::make_shared<VoidEvent>(),
        std::make_shared<BoardPlacePieceEvent>(Coord{0, 1}, shop),
        std::make_shared<BoardAddPieceEvent>(rook),
        std::make_shared<InstantBoardPieceEvent>(rook),
        std::make_shared<BoardMovePieceEvent>(rook, Coord{1, 1}),
        std::make_shared<BoardRemovePieceEvent>(rook),
        std::make_shared<RecallPieceEvent>(rook),
        std::make_shared<RollShopEvent>(),
        std::make_shared<RerollShopEvent>(),
        std::make_shared<FillShopEvent>(std::vector<ShopPiecePtr>{shop}),
        std::make_shared<UpgradeShopEvent>(),
        std::make_shared<UpgradeInventoryEvent>(),
        std::make_shared<BuyPieceEvent>(shop),
        std::make_shared<InventoryPlacePieceEvent>(shop, 1),
        std::make_shared<InventoryAddPieceEvent>(stored),
        std::make_shared<InventoryRemovePieceEvent>(stored),
        std::make_shared<InventoryMergePiecesEvent>(stored, shop),
        std::make_shared<GainPawnsEvent>(2),
        std::make_shared<SpendPawnsEvent>(3),
        std::make_shared<DamagePieceAtCoordEvent>(Coord{2, 0}, 1),
        std::make_shared<DamagePieceEvent>(rook, frog, 2),
        std::make_shared<HealPieceEvent>(rook, 1),
        std::make_shared<ShieldPieceEvent>(rook, 1),
        std::make_shared<KillPieceEvent>(rook, frog),
        std::make_shared<ChangePieceSpeedEvent>(rook, 2),
        std::make_shared<AddEffectAtCoordEvent>(damage, rook, Coord{2, 0}, 1, AffectedSides{.enemyPieces = true}),
        std::make_shared<AddEffectEvent>(damage, rook, frog, 1),
        std::make_shared<InstantEffectEvent>(rook, frog, poison),
        std::make_shared<UpdateEffectEvent>(poison),
        std::make_shared<IncrementEffectStrengthEvent>(poison),
        std::make_shared<DecrementEffectStrengthEvent>(poison),
        std::make_shared<RemoveEffectEvent>(poison),
        std::make_shared<AddXpEvent>(stored, 2),
        std::make_shared<IncrementXpEvent>(stored),
        std::make_shared<RankUpEvent>(stored),
    };
}

// Records which operation each event reached.
class NamingResolver final : public EventResolver<int> {
public:
    // Mutable because the resolve operations are const and still have to record the call.
    mutable std::vector<std::string> reached;
// For GainPawnsEvent this yields resolveGainPawnsEvent, which records "GainPawnsEvent". The
// override keyword makes the build fail if the base class has no operation of that name.
#define NAME_RESOLVE(Kind)                                                           \
    EventPtr resolve##Kind(const std::shared_ptr<Kind>& event, int) const override { \
        reached.push_back(#Kind);                                                    \
        return event;                                                                \
    }
    VORRALD_EVENT_KINDS(NAME_RESOLVE)
#undef NAME_RESOLVE
};

class NamingHandler final : public EventHandler<> {
public:
    std::vector<std::string> reached;
// The body is a coroutine because of co_return, yet it awaits nothing, so it runs to its end
// without needing a scheduler.
#define NAME_HANDLE(Kind)                                     \
    Task<void> handle##Kind(std::shared_ptr<Kind>) override { \
        reached.push_back(#Kind);                             \
        co_return;                                            \
    }
    VORRALD_EVENT_KINDS(NAME_HANDLE)
#undef NAME_HANDLE
};

TEST(Events, EveryKindReachesTheOperationNamedAfterIt) {
    const auto events = oneOfEachKind();
    // Ties the list to the size of the catalogue as this test knows it; change it together with
    // oneOfEachKind.
    ASSERT_EQ(events.size(), 43u);
    NamingResolver resolver;
    NamingHandler handler;
    testing::RecordingLogger logger;
    for (const auto& event : events) {
        // Compares pointers: the resolver must hand back the very event it was given.
        EXPECT_EQ(resolver.resolveEvent(event, 0), event);
        startDetached(handler.handleEvent(event), logger, "Test");  // these handlers never wait
    }
    EXPECT_TRUE(logger.records.empty());
    // Equal sizes mean that entry i of each record belongs to event i, and that no event reached
    // two operations or none. They are fatal because the loop below indexes all three vectors.
    ASSERT_EQ(resolver.reached.size(), events.size());
    ASSERT_EQ(handler.reached.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(resolver.reached[i], events[i]->kindName());
        EXPECT_EQ(handler.reached[i], events[i]->kindName());
    }
}

TEST(Events, ResolverThatOverridesNothingReturnsEveryEventUnchanged) {
    const EventResolver<int> plain;
    for (const auto& event : oneOfEachKind()) {
        EXPECT_EQ(plain.resolveEvent(event, 0), event) << event->kindName();
        // Returning the same event is not enough; a resolver without overrides must not attach
        // anything to it either.
        EXPECT_TRUE(event->subEvents().empty());
    }
}

// A family's class and a rank's class below it, as the game's kinds are built.
class PawnsResolver : public EventResolver<int> {
public:
    // Returns the event as it came: for resolvedKinds() it matters that the operation is
    // overridden, not what it does.
    EventPtr resolveGainPawnsEvent(const std::shared_ptr<GainPawnsEvent>& event, int) const override { return event; }
};
class PawnsAndDamageResolver final : public PawnsResolver {
public:
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event, int) const override {
        return event;
    }
};

TEST(Events, AResolverKnowsTheKindsItsClassAndItsBasesOverride) {
    PawnsAndDamageResolver resolver;
    // All bits set, the cautious answer: no kind may be ruled out yet.
    EXPECT_EQ(resolver.resolvedKinds(), ~EventKindSet{0}) << "until it knows its class, it may resolve any kind";
    resolver.knowOwnClass<PawnsAndDamageResolver>();
    // The GainPawnsEvent bit comes from the base class PawnsResolver, although only the derived
    // class was named in the call.
    EXPECT_EQ(resolver.resolvedKinds(), eventKindBit<GainPawnsEvent> | eventKindBit<DamagePieceEvent>);

    EventResolver<int> plain;
    plain.knowOwnClass<EventResolver<int>>();
    // Once the class is known and overrides nothing, the set is empty, the opposite of the answer
    // before knowOwnClass.
    EXPECT_EQ(plain.resolvedKinds(), EventKindSet{0});
}

TEST(Events, SubEventsAreASnapshotOfPreThenPostEvents) {
    const EventPtr root = gain(0), a = gain(1), b = gain(2), c = gain(3), d = gain(4);
    root->addPreEvents({a, b});
    root->addPostEvents({c});
    // Taken before d is added. It must be a copy, so that a caller going through it is not
    // disturbed when the event gains more sub-events.
    const auto snapshot = root->subEvents();
    root->addPostEvent(d);
    EXPECT_EQ(snapshot, (std::vector<EventPtr>{a, b, c}));
    EXPECT_EQ(root->subEvents(), (std::vector<EventPtr>{a, b, c, d}));
    EXPECT_EQ(root->preEvents(), (std::vector<EventPtr>{a, b}));
}

TEST(Events, ReplaceSubEventPrefersThePreEventListAndRefusesStrangers) {
    // shared goes into both lists, second among the pre events and alone among the post events, so
    // the test can see which occurrence is replaced.
    const EventPtr root = gain(0), shared = gain(1), other = gain(2), replacement = gain(3);
    root->addPreEvents({other, shared});
    root->addPostEvents({shared});
    EXPECT_EQ(root->replaceSubEvent(shared, replacement), replacement);
    // The replacement takes over the same position, and the occurrence among the post events stays
    // as it was.
    EXPECT_EQ(root->preEvents(), (std::vector<EventPtr>{other, replacement}));
    EXPECT_EQ(root->postEvents(), (std::vector<EventPtr>{shared}));

    // A fresh event is in neither list, whatever its amount. The call throws instead of adding it,
    // and the check below shows that both lists are left untouched.
    EXPECT_THROW(root->replaceSubEvent(gain(9), replacement), std::logic_error);
    EXPECT_EQ(root->subEvents(), (std::vector<EventPtr>{other, replacement, shared}));
}

TEST(Events, TextForms) {
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    const auto scout = BoardPiece::create(kind<PlayerScout1PieceData>(), {0, 1});
    const auto frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {2, 0});
    // Killer first, then victim; a kill without a killer prints null in its place.
    EXPECT_EQ(KillPieceEvent(nullptr, rook).toString(), "KillPieceEvent(null > Rook)");
    EXPECT_EQ(KillPieceEvent(scout, frog).toString(), "KillPieceEvent(Scout > Frog)");
    EXPECT_EQ(BoardRemovePieceEvent(rook).toString(), "BoardRemovePieceEvent(Rook)");
    EXPECT_EQ(ExecutePieceTurnEvent(frog).toString(), "ExecutePieceTurnEvent(Frog)");
    EXPECT_EQ(RecallPieceEvent(scout).toString(), "RecallPieceEvent(Scout)");
    EXPECT_EQ(BeginTurnEvent().toString(), "BeginTurnEvent");
    // Has a source and a target as well, but its text is the bare kind name.
    EXPECT_EQ(DamagePieceEvent(scout, frog, 1).toString(), "DamagePieceEvent");
}

TEST(Events, PlaceEventsCreateAFreshPiece) {
    const auto shop = ShopPiece::create(kind<PlayerRook1PieceData>(), 2);
    // Values a new piece would not have, so that a placed piece copied from the shop piece would
    // give itself away: the checks below expect 4 hit points and no experience.
    shop->hp = 1;
    shop->xp = 2;
    const BoardPlacePieceEvent onBoard({3, -1}, shop);
    EXPECT_EQ(onBoard.piece, shop);
    // The pieces themselves are compared, not the pointers, so the placed piece counts as a
    // different one despite being of the same kind.
    EXPECT_FALSE(*onBoard.placedPiece == *shop);
    EXPECT_TRUE(onBoard.placedPiece->data->is<PlayerRook1PieceData>());
    EXPECT_EQ(onBoard.placedPiece->coord(), (Coord{3, -1}));
    EXPECT_EQ(onBoard.placedPiece->hp, 4);
    EXPECT_EQ(onBoard.placedPiece->xp, 0);

    const InventoryPlacePieceEvent stored(shop, 4);
    EXPECT_EQ(stored.slot, 4);
    // The slot is the one asked for, 4, not the 2 the piece had in the shop.
    EXPECT_EQ(stored.placedPiece->slot, 4);
    EXPECT_FALSE(*stored.placedPiece == *shop);
    EXPECT_EQ(stored.placedPiece->xp, 0);
}

TEST(Events, FixedFieldDefaults) {
    const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
    EXPECT_TRUE(DamagePieceEvent(nullptr, rook, 1).allowsRedirect);
    EXPECT_FALSE(DamagePieceEvent(nullptr, rook, 1).isHitBack);
    // Naming one option in the initialiser leaves the others at their defaults.
    EXPECT_FALSE(DamagePieceEvent(nullptr, rook, 1, DamageOptions{.allowsRedirect = false}).allowsRedirect);
    const auto effect = AppliedEffect::create(kind<PoisonEffectData>(), rook, rook, 1);
    EXPECT_EQ(IncrementEffectStrengthEvent(effect).amount, 1);
    EXPECT_EQ(DecrementEffectStrengthEvent(effect).amount, 1);
}

}  // namespace
}  // namespace vorrald
