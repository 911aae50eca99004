#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/applied_effect.h"
#include "model/game_state.h"
#include "round/resolver_chain.h"
#include "rules/new_round.h"

namespace vorrald {
namespace {

std::shared_ptr<GainPawnsEvent> gain(int amount) { return std::make_shared<GainPawnsEvent>(amount); }

// An enemy kind of the tests' own that doubles every gain of pawns and cancels a gain of 7.
class DoublingKind final : public EnemyPieceData {
public:
    DoublingKind() : EnemyPieceData({.name = "Doubler"}, 0, 0) {}
    EventPtr resolveGainPawnsEvent(const std::shared_ptr<GainPawnsEvent>& event, const PiecePtr&) const override {
        if (event->amount == 7) return std::make_shared<VoidEvent>();
        return gain(event->amount * 2);
    }
};

// An effect kind of the tests' own that adds one pawn to every gain.
class BonusEffect final : public EffectData {
public:
    BonusEffect() : EffectData({.name = "Bonus"}) {}
    EventPtr resolveGainPawnsEvent(const std::shared_ptr<GainPawnsEvent>& event,
                                   const AppliedEffectPtr&) const override {
        return gain(event->amount + 1);
    }
};

// Rules that write down what reaches them.
class WitnessRules final : public RulesResolver {
public:
    mutable std::vector<std::string> seen;
    EventPtr resolveGainPawnsEvent(const std::shared_ptr<GainPawnsEvent>& event, const GameState&,
                                   Rng&) const override {
        seen.push_back("gain " + std::to_string(event->amount));
        return event;
    }
    EventPtr resolveVoidEvent(const std::shared_ptr<VoidEvent>& event, const GameState&, Rng&) const override {
        seen.push_back("void");
        return event;
    }
};

// The King with a bonus effect, and two doubling pieces beside him: every piece kind comes before
// every effect, and the rules come last.
TEST(ResolverChain, EachLinkGetsThePreviousResultAsItsOwnKind) {
    const DoublingKind doubling;
    const BonusEffect bonus;
    GameState state;
    const BoardPiecePtr king = placeKing(state.board);
    king->effects.push_back(AppliedEffect::create(bonus, king, king, 1));
    state.board.addPiece(BoardPiece::create(doubling, {1, 0}));
    state.board.addPiece(BoardPiece::create(doubling, {2, 0}));
    Rng draws(1);
    WitnessRules rules;
    ResolverChain chain;
    chain.collect(state.board);

    const auto doubled = chain.resolve(gain(3), rules, state, draws);
    EXPECT_EQ(std::static_pointer_cast<GainPawnsEvent>(doubled)->amount, 13);
    // A link that hands back an event of another kind sends that kind down the rest of the chain.
    const auto cancelled = chain.resolve(gain(7), rules, state, draws);
    EXPECT_EQ(cancelled->kindName(), "VoidEvent");
    EXPECT_EQ(rules.seen, (std::vector<std::string>{"gain 13", "void"}));
}

// Collected again, the chain follows every change of the board and of the pieces' effects since.
TEST(ResolverChain, CollectingAgainFollowsTheBoardAndTheEffects) {
    const DoublingKind doubling;
    const BonusEffect bonus;
    GameState state;
    const BoardPiecePtr king = placeKing(state.board);
    Rng draws(1);
    WitnessRules rules;
    ResolverChain chain;
    const auto resolved = [&](int amount) {
        chain.collect(state.board);
        return std::static_pointer_cast<GainPawnsEvent>(chain.resolve(gain(amount), rules, state, draws))->amount;
    };

    EXPECT_EQ(resolved(3), 3);
    king->effects.push_back(AppliedEffect::create(bonus, king, king, 1));
    EXPECT_EQ(resolved(3), 4) << "an effect added with the board unchanged";
    const auto doubler = BoardPiece::create(doubling, {1, 0});
    state.board.addPiece(doubler);
    EXPECT_EQ(resolved(3), 7);
    state.board.removePiece(*doubler);
    EXPECT_EQ(resolved(3), 4);
}

}  // namespace
}  // namespace vorrald
