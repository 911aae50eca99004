/*
 * Checks how effect kinds react to the events shown to them. Most tests apply an effect on a small
 * board, pass one event to its resolveEvent and look at two results: the returned event, which is
 * the same object when left alone and another when replaced, and postEvents(), the follow-ups
 * attached to it. Two Thorned tests instead run resolve() from the fixture, because the outcome
 * there depends on several effects acting in one chain. Applied effects stay on their piece, so
 * tests that go through several cases clear them in between.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "support/resolution_fixture.h"

namespace vorrald {
namespace {

using testing::as;

// Comparing these lists pins the number and order of follow-ups as well as their kinds.
std::vector<std::string> kindNames(const std::vector<EventPtr>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.emplace_back(event->kindName());
    return names;
}

// A player Rook and an enemy Frog next to each other on the round's board (the King at (0, 0)).
class EffectBehaviour : public testing::ResolutionFixture {
protected:
    // Members are initialised in declaration order once the fixture base is built, and googletest
    // creates a new fixture for each test, so changes to these pieces do not carry over.
    BoardPiecePtr rook = place(kind<PlayerRook1PieceData>(), {0, 2});
    BoardPiecePtr frog = place(kind<EnemyFrogPieceData>(), {0, 3});
    BoardPiecePtr king = state.board.kingPiece();

    // Resolves the signal that `effect` has just been applied, through that effect alone.
    EventPtr signal(const AppliedEffectPtr& effect) {
        // The effect is passed twice, as the one the signal announces and as the one reacting.
        // That match is what makes an instant kind act; a mismatch is covered by
        // InstantEffectsIgnoreOtherSignals.
        return effect->data->resolveEvent(
            std::make_shared<InstantEffectEvent>(effect->source(), effect->target(), effect), effect);
    }
};

TEST_F(EffectBehaviour, InstantHealthEffectsActOnceAndRemoveThemselves) {
    auto damage = apply(kind<InstantDamageEffectData>(), rook, frog, 3);
    auto posts = signal(damage)->postEvents();
    // The effect's action comes first and its removal last, a pattern the other instant kinds
    // below repeat.
    EXPECT_EQ(kindNames(posts), (std::vector<std::string>{"DamagePieceEvent", "RemoveEffectEvent"}));
    auto hit = as<DamagePieceEvent>(posts[0]);
    EXPECT_EQ(hit->source, rook);
    EXPECT_EQ(hit->target, frog);
    EXPECT_EQ(hit->amount, 3);
    // A fresh hit may be redirected and is not a hit-back, so Protected and Thorned can both
    // respond to it.
    EXPECT_TRUE(hit->allowsRedirect);
    EXPECT_FALSE(hit->isHitBack);
    EXPECT_EQ(as<RemoveEffectEvent>(posts[1])->effect, damage);

    // The King leeches from its own Rook: the target loses 2 and the source gains the same 2, all
    // from one strength value.
    auto leech = apply(kind<InstantLeechEffectData>(), king, rook, 2);
    posts = signal(leech)->postEvents();
    EXPECT_EQ(kindNames(posts), (std::vector<std::string>{"DamagePieceEvent", "HealPieceEvent", "RemoveEffectEvent"}));
    EXPECT_EQ(as<DamagePieceEvent>(posts[0])->target, rook);
    EXPECT_EQ(as<HealPieceEvent>(posts[1])->piece, king);  // the applier
    EXPECT_EQ(as<HealPieceEvent>(posts[1])->amount, 2);

    auto heal = apply(kind<InstantHealEffectData>(), king, rook, 4);
    posts = signal(heal)->postEvents();
    EXPECT_EQ(kindNames(posts), (std::vector<std::string>{"HealPieceEvent", "RemoveEffectEvent"}));
    EXPECT_EQ(as<HealPieceEvent>(posts[0])->piece, rook);
    EXPECT_EQ(as<HealPieceEvent>(posts[0])->amount, 4);

    auto shield = apply(kind<InstantShieldEffectData>(), king, rook, 5);
    posts = signal(shield)->postEvents();
    EXPECT_EQ(kindNames(posts), (std::vector<std::string>{"ShieldPieceEvent", "RemoveEffectEvent"}));
    EXPECT_EQ(as<ShieldPieceEvent>(posts[0])->amount, 5);
}

// An instant effect reacts only to the signal of its own kind on its own piece, although every
// applied effect on the board sees every signal.
TEST_F(EffectBehaviour, InstantEffectsIgnoreOtherSignals) {
    // Two mismatches are set up against the healing signal on the Rook: damageOnFrog differs in
    // both kind and piece, damageOnRook only in kind.
    auto damageOnFrog = apply(kind<InstantDamageEffectData>(), rook, frog, 3);
    auto healOnRook = apply(kind<InstantHealEffectData>(), king, rook, 1);
    auto damageOnRook = apply(kind<InstantDamageEffectData>(), frog, rook, 1);

    const auto rookHealed = std::make_shared<InstantEffectEvent>(king, rook, healOnRook);
    EXPECT_TRUE(damageOnFrog->data->resolveEvent(rookHealed, damageOnFrog)->postEvents().empty());
    // The piece matches here, so only the difference in kind keeps the effect quiet.
    EXPECT_TRUE(damageOnRook->data->resolveEvent(rookHealed, damageOnRook)->postEvents().empty());
}

TEST_F(EffectBehaviour, HasteAndSlownessMoveBoardPiecesInTheQueue) {
    auto haste = apply(kind<InstantHasteEffectData>(), king, rook, 2);
    auto posts = signal(haste)->postEvents();
    EXPECT_EQ(kindNames(posts), (std::vector<std::string>{"ChangePieceSpeedEvent", "RemoveEffectEvent"}));
    EXPECT_EQ(as<ChangePieceSpeedEvent>(posts[0])->piece, rook);
    // Haste passes its strength on unchanged, while Slowness below uses the same event with the
    // sign reversed, so 2 becomes -2.
    EXPECT_EQ(as<ChangePieceSpeedEvent>(posts[0])->amount, 2);

    auto slowness = apply(kind<InstantSlownessEffectData>(), king, rook, 2);
    posts = signal(slowness)->postEvents();
    EXPECT_EQ(as<ChangePieceSpeedEvent>(posts[0])->amount, -2);
    // Takes off the effects applied so far, so the extreme strength is tried on a Rook that
    // carries nothing else.
    rook->effects.clear();
    // Negating the smallest int would give 2147483648, one more than an int can hold, so the
    // result has to be clamped to the maximum.
    slowness = apply(kind<InstantSlownessEffectData>(), king, rook, std::numeric_limits<int>::min());
    EXPECT_EQ(as<ChangePieceSpeedEvent>(signal(slowness)->postEvents()[0])->amount, std::numeric_limits<int>::max());

    // A piece off the board has no place in the queue.
    auto stored = InventoryPiece::create(kind<PlayerRook1PieceData>(), 0);
    // Nothing at all is posted for a stored piece, not even the RemoveEffectEvent that follows on
    // the board.
    EXPECT_TRUE(signal(apply(kind<InstantHasteEffectData>(), king, stored, 2))->postEvents().empty());
}

TEST_F(EffectBehaviour, RecallSendsPiecesHomeButOnlyRemovesItselfFromTheKing) {
    auto onRook = apply(kind<RecallEffectData>(), king, rook, 1);
    auto posts = signal(onRook)->postEvents();
    // No RemoveEffectEvent goes with the recall here, unlike the other instant kinds.
    ASSERT_EQ(kindNames(posts), std::vector<std::string>{"RecallPieceEvent"});
    EXPECT_EQ(as<RecallPieceEvent>(posts[0])->piece, rook);

    auto onKing = apply(kind<RecallEffectData>(), rook, king, 1);
    posts = signal(onKing)->postEvents();
    // The King must stay on the board, so the effect only clears itself away and posts no recall.
    ASSERT_EQ(kindNames(posts), std::vector<std::string>{"RemoveEffectEvent"});
    EXPECT_EQ(as<RemoveEffectEvent>(posts[0])->effect, onKing);

    // Only its own signal.
    const auto other = std::make_shared<InstantEffectEvent>(rook, king, onKing);
    // The kind is the same here but the piece is another, the case that
    // InstantEffectsIgnoreOtherSignals does not separate out.
    EXPECT_TRUE(onRook->data->resolveEvent(other, onRook)->postEvents().empty());
}

// One row of the table below: a status of statusStrength sits on the Rook, the Rook applies an
// effect of strength applied, and expected is the strength after the rewrite.
struct StrengthCase {
    const EffectData* status;
    int statusStrength;
    int applied;
    int expected;
};

// Empower and Weak rewrite what their carrier applies, not what others apply to it.
TEST_F(EffectBehaviour, EmpowerAndWeakChangeTheStrengthTheirCarrierApplies) {
    // Empower adds and Weak subtracts: 1 + 2 = 3, 3 - 1 = 2, and 3 - 5 = -2 is lifted to 1. The
    // last two rows overflow an int, the second by subtracting a huge negative strength, and must
    // stop at the maximum instead of wrapping round.
    const std::vector<StrengthCase> cases{
        {&kind<EmpowerEffectData>(), 2, 1, 3},
        {&kind<WeakEffectData>(), 2, 1, 1},  // floor of 1
        {&kind<WeakEffectData>(), 1, 3, 2},
        {&kind<WeakEffectData>(), 5, 3, 1},
        {&kind<EmpowerEffectData>(), 2, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {&kind<WeakEffectData>(), std::numeric_limits<int>::min(), 3, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status->name + " " + std::to_string(c.statusStrength) + " on " + std::to_string(c.applied));
        auto status = apply(*c.status, king, rook, c.statusStrength);
        // The Rook is the source here, which is the condition for its status to act.
        const auto byRook = std::make_shared<AddEffectEvent>(kind<InstantDamageEffectData>(), rook, frog, c.applied);
        auto rewritten = as<AddEffectEvent>(status->data->resolveEvent(byRook, status));
        // A new event is expected even where the strength ends up the same, as with Weak 2 on 1.
        ASSERT_NE(rewritten, byRook);
        EXPECT_EQ(rewritten->strength, c.expected);
        // The rewrite may touch nothing but the strength, so source, target and effect kind are
        // checked one by one.
        EXPECT_EQ(rewritten->source, rook);
        EXPECT_EQ(rewritten->target, frog);
        EXPECT_TRUE(rewritten->effectData->is<InstantDamageEffectData>());

        // The Rook is now the target instead of the source, so the very same event object must
        // come back.
        const auto onRook = std::make_shared<AddEffectEvent>(kind<InstantHealEffectData>(), king, rook, c.applied);
        EXPECT_EQ(status->data->resolveEvent(onRook, status), onRook);
        // Each row starts with a bare Rook, so an earlier status cannot influence the next result.
        rook->effects.clear();
    }
}

// Works like StrengthCase, but for a hit of the given amount on a Frog that carries the status.
struct DamageCase {
    const EffectData* status;
    int strength;
    int amount;
    int expected;
};

TEST_F(EffectBehaviour, VulnerableAndResilientRebuildHitsOnTheirCarrier) {
    // Vulnerable adds (3 + 2 = 5) and Resilient subtracts (3 - 1 = 2). The floor is 0, not the 1
    // that Weak keeps, so 3 - 5 gives no damage at all. The last two rows would leave the int
    // range and must end at the maximum and at 0.
    const std::vector<DamageCase> cases{
        {&kind<VulnerableEffectData>(), 2, 3, 5},
        {&kind<ResilientEffectData>(), 1, 3, 2},
        {&kind<ResilientEffectData>(), 5, 3, 0},
        {&kind<VulnerableEffectData>(), 2, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {&kind<ResilientEffectData>(), 2, std::numeric_limits<int>::min(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status->name);
        auto status = apply(*c.status, king, frog, c.strength);
        // Each mark is tried in both states: a plain redirectable hit first, then a hit-back that
        // may not be redirected.
        for (const bool hitBack : {false, true}) {
            const auto hit = std::make_shared<DamagePieceEvent>(
                rook, frog, c.amount, DamageOptions{.allowsRedirect = !hitBack, .isHitBack = hitBack});
            auto rebuilt = as<DamagePieceEvent>(status->data->resolveEvent(hit, status));
            // The amount is changed by building a new event, which is why the marks have to be
            // copied over and are checked below.
            ASSERT_NE(rebuilt, hit);
            EXPECT_EQ(rebuilt->amount, c.expected);
            EXPECT_EQ(rebuilt->source, rook);
            EXPECT_EQ(rebuilt->target, frog);
            // Marks survive, so a rebuilt hit-back or redirected hit stays one.
            EXPECT_EQ(rebuilt->isHitBack, hitBack);
            EXPECT_EQ(rebuilt->allowsRedirect, !hitBack);
        }
        // The Frog deals this hit instead of taking it, so its status has no say and the event
        // comes back as it was.
        const auto elsewhere = std::make_shared<DamagePieceEvent>(frog, rook, c.amount);
        EXPECT_EQ(status->data->resolveEvent(elsewhere, status), elsewhere);
        frog->effects.clear();
    }
}

TEST_F(EffectBehaviour, ProtectedSendsRedirectableHitsToALiveProtector) {
    auto bishop = place(kind<PlayerBishop1PieceData>(), {1, 2});
    // The source of the effect is the protector: the Rook takes hits for the Bishop. The strength
    // of 2 is what each redirect uses up.
    auto shelter = apply(kind<ProtectedEffectData>(), rook, bishop, 2);

    const auto hit = std::make_shared<DamagePieceEvent>(frog, bishop, 3);
    const auto resolved = shelter->data->resolveEvent(hit, shelter);
    // The original hit is replaced by a VoidEvent so that the Bishop takes nothing. The damage
    // lives on only as a follow-up aimed at the Rook.
    ASSERT_NE(as<VoidEvent>(resolved), nullptr);
    const auto posts = resolved->postEvents();
    ASSERT_EQ(kindNames(posts), (std::vector<std::string>{"DamagePieceEvent", "DecrementEffectStrengthEvent"}));
    auto redirected = as<DamagePieceEvent>(posts[0]);
    EXPECT_EQ(redirected->source, frog);
    EXPECT_EQ(redirected->target, rook);
    EXPECT_EQ(redirected->amount, 3);
    // A redirected hit may not be redirected again; otherwise two pieces protecting each other
    // could pass it back and forth without end.
    EXPECT_FALSE(redirected->allowsRedirect);
    EXPECT_EQ(as<DecrementEffectStrengthEvent>(posts[1])->effect, shelter);

    const auto alreadyRedirected =
        std::make_shared<DamagePieceEvent>(frog, bishop, 3, DamageOptions{.allowsRedirect = false});
    // With redirection switched off the hit passes through unchanged, and no strength is spent.
    EXPECT_EQ(shelter->data->resolveEvent(alreadyRedirected, shelter), alreadyRedirected);
    // Done last, because the redirect above needs a living protector. Once the Rook is dead, the
    // same hit stays on the Bishop.
    rook->alive = false;
    EXPECT_EQ(shelter->data->resolveEvent(hit, shelter), hit);
}

TEST_F(EffectBehaviour, ThornedStrikesBackAtAttackersOnly) {
    auto thorns = apply(kind<ThornedEffectData>(), king, rook, 2);

    const auto hit = std::make_shared<DamagePieceEvent>(frog, rook, 1);
    const auto posts = thorns->data->resolveEvent(hit, thorns)->postEvents();
    ASSERT_EQ(posts.size(), 1u);
    auto back = as<DamagePieceEvent>(posts[0]);
    EXPECT_EQ(back->source, rook);
    EXPECT_EQ(back->target, frog);
    // The answer uses the strength of Thorned, 2, and not the 1 damage of the hit that provoked
    // it.
    EXPECT_EQ(back->amount, 2);
    // The answer may itself be redirected if the attacker is protected, but its hit-back mark
    // keeps another Thorned from answering it.
    EXPECT_TRUE(back->allowsRedirect);
    EXPECT_TRUE(back->isHitBack);

    // Three hits without an answer: one with no source to strike, one that is already a hit-back,
    // and one that the carrier deals itself.
    for (const auto& unanswered : {std::make_shared<DamagePieceEvent>(nullptr, rook, 1),  // poison, splash
                                   std::make_shared<DamagePieceEvent>(frog, rook, 1, DamageOptions{.isHitBack = true}),
                                   std::make_shared<DamagePieceEvent>(rook, frog, 1)})
        EXPECT_TRUE(thorns->data->resolveEvent(unanswered, thorns)->postEvents().empty());
}

// Two Thorned pieces that hit each other (a Leech reaches allies) would answer each other without
// end: the exchange stops after one hit-back.
TEST_F(EffectBehaviour, ThornedExchangeEndsAfterOneHitBack) {
    auto other = place(kind<PlayerHerbalist1PieceData>(), {1, 2});
    apply(kind<ThornedEffectData>(), king, rook, 1);
    apply(kind<ThornedEffectData>(), king, other, 1);

    // Runs the full resolution, since the loop could only show up once both pieces' effects see
    // each other's follow-ups.
    const auto tree = resolve(std::make_shared<DamagePieceEvent>(other, rook, 1));
    const auto hits = allOf<DamagePieceEvent>(tree);
    // The first hit is the original one on the Rook and the second is the Rook's answer. That
    // answer is marked as a hit-back, so the other piece's Thorned stays silent.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1]->source, rook);
    EXPECT_EQ(hits[1]->target, other);
}

// Whichever was applied first, a redirected hit provokes no hit-back from the protected piece.
TEST_F(EffectBehaviour, ProtectedWinsOverThornedOnTheSamePiece) {
    auto bishop = place(kind<PlayerBishop1PieceData>(), {1, 2});
    // Effects could be consulted in the order they were applied, so both orders are tried.
    for (const bool thornsFirst : {true, false}) {
        SCOPED_TRACE(thornsFirst ? "Thorned first" : "Protected first");
        // Removes the previous round's effects, so that each pass holds one Thorned and one
        // Protected.
        bishop->effects.clear();
        if (thornsFirst) apply(kind<ThornedEffectData>(), king, bishop, 1);
        apply(kind<ProtectedEffectData>(), king, bishop, 1);
        if (!thornsFirst) apply(kind<ThornedEffectData>(), king, bishop, 1);

        const auto tree = resolve(std::make_shared<DamagePieceEvent>(frog, bishop, 2));
        const auto hits = allOf<DamagePieceEvent>(tree);
        // Only the redirected hit remains: the one on the Bishop was voided, and a hit-back would
        // have made a second entry.
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0]->target, king);
        EXPECT_EQ(hits[0]->amount, 2);
    }
}

TEST_F(EffectBehaviour, TurnStartTicks) {
    auto poison = apply(kind<PoisonEffectData>(), rook, frog, 3);
    auto regrowth = apply(kind<RegrowthEffectData>(), king, rook, 2);
    auto curse = apply(kind<CurseEffectData>(), rook, frog, 1);

    // All three effects resolve the same event, so their follow-ups collect on it in the order of
    // the calls below. Swapping the calls would change the expected list.
    const auto begin = std::make_shared<BeginTurnEvent>();
    poison->data->resolveEvent(begin, poison);
    regrowth->data->resolveEvent(begin, regrowth);
    curse->data->resolveEvent(begin, curse);
    const auto posts = begin->postEvents();
    ASSERT_EQ(kindNames(posts),
              (std::vector<std::string>{"DamagePieceEvent", "DecrementEffectStrengthEvent", "HealPieceEvent",
                                        "DecrementEffectStrengthEvent", "IncrementEffectStrengthEvent"}));
    auto sting = as<DamagePieceEvent>(posts[0]);
    // Poison damage has no source even though the Rook applied it, so Thorned has nobody to strike
    // back at.
    EXPECT_EQ(sting->source, nullptr);
    EXPECT_EQ(sting->target, frog);
    // The full strength of 3 is dealt, and the decrement comes after it in the list.
    EXPECT_EQ(sting->amount, 3);
    EXPECT_TRUE(sting->allowsRedirect);
    EXPECT_EQ(as<DecrementEffectStrengthEvent>(posts[1])->effect, poison);
    EXPECT_EQ(as<HealPieceEvent>(posts[2])->piece, rook);
    EXPECT_EQ(as<HealPieceEvent>(posts[2])->amount, 2);
    // Unlike Poison and Regrowth, which count down, Curse grows by one at the start of a turn,
    // towards the limit tested in CurseKillsOnceItReachesFive.
    EXPECT_EQ(as<IncrementEffectStrengthEvent>(posts[4])->effect, curse);
}

TEST_F(EffectBehaviour, CurseKillsOnceItReachesFive) {
    auto curse = apply(kind<CurseEffectData>(), rook, frog, 4);
    // Curse looks at its strength when an update of itself is announced, and 4 is still one short.
    const auto at4 = std::make_shared<UpdateEffectEvent>(curse);
    EXPECT_TRUE(curse->data->resolveEvent(at4, curse)->postEvents().empty());

    // The strength is set directly, which does nothing by itself; the kill comes from the update
    // event that follows.
    curse->strength = 5;
    const auto at5 = std::make_shared<UpdateEffectEvent>(curse);
    const auto posts = curse->data->resolveEvent(at5, curse)->postEvents();
    ASSERT_EQ(posts.size(), 1u);
    auto kill = as<KillPieceEvent>(posts[0]);
    ASSERT_NE(kill, nullptr);
    // The kill names the piece that applied the curse as its source.
    EXPECT_EQ(kill->source, rook);
    EXPECT_EQ(kill->target, frog);

    // Another effect's update is none of its business.
    auto poison = apply(kind<PoisonEffectData>(), rook, frog, 1);
    const auto other = std::make_shared<UpdateEffectEvent>(poison);
    // The curse is still at 5 here, so only the fact that the update belongs to Poison holds the
    // kill back.
    EXPECT_TRUE(curse->data->resolveEvent(other, curse)->postEvents().empty());
}

TEST_F(EffectBehaviour, IncomePaysForEnemyDeathsAndVaultChargesForItsOwn) {
    auto grain = place(kind<PlayerGrain1PieceData>(), {-1, 2});
    // The Grain is both source and target of its own effects, so its own side and its own death
    // can be told apart from the Frog's.
    auto income = apply(kind<IncomeEffectData>(), grain, grain, 4);
    auto vault = apply(kind<VaultEffectData>(), grain, grain, 8);

    // The same event goes through both effects, so the single follow-up proves two things: Income
    // paid its strength of 4, and Vault ignored a death that was not its carrier's.
    const auto frogDies = std::make_shared<KillPieceEvent>(rook, frog);
    income->data->resolveEvent(frogDies, income);
    vault->data->resolveEvent(frogDies, vault);
    ASSERT_EQ(kindNames(frogDies->postEvents()), std::vector<std::string>{"GainPawnsEvent"});
    EXPECT_EQ(as<GainPawnsEvent>(frogDies->postEvents()[0])->amount, 4);

    // Now the carrier dies and the roles switch: Income pays nothing for its own side, and Vault
    // charges its full strength of 8.
    const auto grainDies = std::make_shared<KillPieceEvent>(frog, grain);
    income->data->resolveEvent(grainDies, income);
    vault->data->resolveEvent(grainDies, vault);
    ASSERT_EQ(kindNames(grainDies->postEvents()), std::vector<std::string>{"SpendPawnsEvent"});
    EXPECT_EQ(as<SpendPawnsEvent>(grainDies->postEvents()[0])->amount, 8);
}

TEST_F(EffectBehaviour, OnlyTurnLongStatusesLeaveAtTheEndOfTheTurn) {
    // Going through the whole effect list means that a newly added kind is checked as well, and
    // must be named below if it lasts only for the turn.
    for (const EffectData* effectKind : EffectDataService::instance().effects) {
        SCOPED_TRACE(effectKind->name);
        auto effect = apply(*effectKind, king, rook, 1);
        // A new event for each kind keeps follow-ups from one pass out of the next. Earlier
        // effects may remain on the Rook, but only the current one is asked to resolve.
        const auto end = std::make_shared<EndTurnEvent>();
        effectKind->resolveEvent(end, effect);
        // Resilient is not among the five, although its counterpart Vulnerable is.
        const bool turnLong = effectKind->is<WeakEffectData>() || effectKind->is<VulnerableEffectData>() ||
                              effectKind->is<ThornedEffectData>() || effectKind->is<EmpowerEffectData>() ||
                              effectKind->is<ProtectedEffectData>();
        if (turnLong) {
            // Fatal, because the next line reads the first follow-up.
            ASSERT_EQ(end->postEvents().size(), 1u);
            EXPECT_EQ(as<RemoveEffectEvent>(end->postEvents()[0])->effect, effect);
        } else {
            // This holds for lasting statuses such as Poison and Curse, and also for instant
            // kinds, which act on their own signal and not at the end of the turn.
            EXPECT_TRUE(end->postEvents().empty());
        }
    }
}

}  // namespace
}  // namespace vorrald
