#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "greedy_policy.h"
#include "model/applied_effect.h"
#include "round/headless_round.h"

namespace vorrald {
namespace {

// The state that the players see after a turn, as one line: a trace of event names alone would
// not notice a piece that walked to another tile or a shop that rolled other kinds.
std::string snapshot(const GameState& state) {
    std::ostringstream out;
    out << "turn " << state.turnIndex << " pawns " << state.pawns << " board";
    for (const BoardPiecePtr& piece : state.board.pieces()) {
        out << " " << piece->data->name << "@" << piece->coord().x << "," << piece->coord().y << ":" << piece->hp << "/"
            << piece->shield;
        for (const AppliedEffectPtr& effect : piece->effects) out << "+" << effect->data->name << effect->strength;
    }
    out << " queue";
    for (const BoardPiecePtr& piece : state.queue) out << " " << piece->coord().x << "," << piece->coord().y;
    out << " shop";
    for (const ShopPiecePtr& piece : state.shop.slots) out << " " << (piece ? piece->data->name : "-");
    out << " inventory";
    for (const InventoryPiecePtr& piece : state.inventory.slots)
        out << " " << (piece ? piece->data->name + "/" + std::to_string(piece->xp) : "-");
    return out.str();
}

// Every event of a whole round in the order the round controller published it, with the state
// after each turn and the outcome.
std::vector<std::string> playRound(HeadlessWorld& world, std::uint32_t seed, sim::Policy policy) {
    std::vector<std::string> trace;
    HeadlessRound round(world);
    round.game().gameEventStream().listen([&trace](const EventPtr& event) { trace.push_back(event->toString()); });
    round.start(seed);
    for (int turn = 0; turn < 200 && !round.meta().finished(); ++turn) {
        sim::planTurn(policy, round);
        round.playTurn();
        trace.push_back(snapshot(round.game().state()));
    }
    trace.push_back(toString(round.meta().state()));
    return trace;
}

std::vector<std::string> playRound(std::uint32_t seed, sim::Policy policy) {
    std::ostringstream log;
    StreamLogger logger(log, LogLevel::warning);
    HeadlessWorld world(logger);
    auto trace = playRound(world, seed, policy);
    EXPECT_EQ(log.str(), "");
    return trace;
}

// Compares two traces and reports the first place where they part.
void expectSameTrace(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return;
    ADD_FAILURE() << "the traces part at entry " << i << " of " << a.size() << " and " << b.size() << ":\n  "
                  << (i < a.size() ? a[i] : "(end)") << "\n  " << (i < b.size() ? b[i] : "(end)");
}

TEST(RoundDeterminism, TheSameSeedPlaysTheSameRound) {
    for (const sim::Policy policy : {sim::Policy::idle, sim::Policy::greedy, sim::Policy::guard}) {
        SCOPED_TRACE(static_cast<int>(policy));
        const auto first = playRound(34, policy);
        ASSERT_GT(first.size(), 20u);
        const std::string outcome = first.back();
        EXPECT_TRUE(outcome == "GameMetaState.won" || outcome == "GameMetaState.lost") << outcome;
        expectSameTrace(first, playRound(34, policy));
        // The trace does depend on the seed, so the comparison above means something.
        EXPECT_NE(first, playRound(35, policy));
    }
}

TEST(RoundDeterminism, EarlierRoundsInTheSameWorldChangeNothing) {
    // The simulator plays many rounds in one world, whose clock, statistics and achievements carry over.
    std::ostringstream log;
    StreamLogger logger(log, LogLevel::warning);
    HeadlessWorld world(logger);
    playRound(world, 4, sim::Policy::greedy);
    const auto second = playRound(world, 34, sim::Policy::greedy);
    expectSameTrace(playRound(34, sim::Policy::greedy), second);
}

}  // namespace
}  // namespace vorrald
