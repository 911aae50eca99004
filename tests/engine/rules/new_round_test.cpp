/*
 * Calls setUpNewRound on an empty game state and checks the board, pawns, flags and schedule it
 * leaves behind. The schedule is walked entry by entry, with dynamic_cast telling wave turns from
 * the others, and the last two entries are then checked by position.
 */
#include <gtest/gtest.h>

#include <variant>

#include "model/game_state.h"
#include "model/piece_lookups.h"
#include "rules/new_round.h"

namespace vorrald {
namespace {

TEST(NewRound, TheKingStandsAloneInTheMiddleAndTheFullScheduleLiesAhead) {
    GameState state;
    // Shows that the state starts out empty, so the King and the schedule found later come from
    // the setup.
    EXPECT_TRUE(state.board.pieces().empty());
    EXPECT_TRUE(state.turns.empty());
    setUpNewRound(state);
    EXPECT_EQ(state.board.size, 7);
    EXPECT_EQ(state.board.center, (Coord{0, 0}));
    ASSERT_EQ(state.board.pieces().size(), 1u);
    EXPECT_TRUE(isKing(*state.board.pieces()[0]));
    EXPECT_EQ(state.board.kingPiece()->coord(), (Coord{0, 0}));
    EXPECT_EQ(state.pawns, 3);
    EXPECT_EQ(state.turnIndex, 0);
    EXPECT_TRUE(state.isPlanning);
    EXPECT_TRUE(state.kingCanMove);
    EXPECT_TRUE(state.queue.empty());
    EXPECT_TRUE(state.pieceMoves.empty());
    EXPECT_EQ(state.activePiece, nullptr);
    ASSERT_EQ(state.turns.size(), 26u);

    for (std::size_t i = 0; i < state.turns.size(); ++i) {
        const TurnData& turn = *state.turns[i];
        const bool expands = i == 4 || i == 12 || i == 20;
        EXPECT_EQ(turn.expandsBoard, expands) << i;
        // Stops the test here if the description is empty, since its first span is read next.
        ASSERT_EQ(turn.description.size(), 1u);
        ASSERT_TRUE(std::holds_alternative<TextSpanData>(turn.description[0]));
        EXPECT_FALSE(std::get<TextSpanData>(turn.description[0]).emphasized);
        // The boss entry at 24 must not cast to WaveTurnData: the formula below would ask it for
        // 70 points, and it has 30.
        if (const auto* wave = dynamic_cast<const WaveTurnData*>(&turn)) {
            EXPECT_EQ(i % 4, 0u);
            // The integer division counts the waves: entry 0 gives 10 points, entry 4 gives 20 and
            // entry 20 gives 60.
            EXPECT_EQ(wave->wavePoints, static_cast<int>(10 * (i / 4) + 10));
            EXPECT_EQ(wave->name, "Enemy Wave");
            EXPECT_EQ(std::get<TextSpanData>(wave->description[0]).text,
                      "An enemy wave appears at the end of this turn");
            EXPECT_EQ(wave->color, (Argb{0xFFFF4F4F}));
        } else if (i < 24) {
            EXPECT_EQ(turn.name, "Peace") << i;
            // Compares addresses, not contents, with entry 1 as the reference.
            EXPECT_EQ(&turn, state.turns[1]) << "peace turns share one constant";
            EXPECT_EQ(std::get<TextSpanData>(turn.description[0]).text, "No effect");
            EXPECT_EQ(turn.color, (Argb{0xFF2A2A2A}));
        }
    }
    const auto* boss = dynamic_cast<const BossTurnData*>(state.turns[24]);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->name, "Boss Wave");
    EXPECT_EQ(boss->wavePoints, 30);
    EXPECT_EQ(boss->color, (Argb{0xFF8800FF}));
    EXPECT_EQ(std::get<TextSpanData>(boss->description[0]).text, "The false king appears");
    const auto* last = dynamic_cast<const FinalTurnData*>(state.turns[25]);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->name, "The End");
    EXPECT_EQ(last->color, (Argb{0xFF067FD0}));
    EXPECT_EQ(std::get<TextSpanData>(last->description[0]).text, "Slay the false king to win");
}

}  // namespace
}  // namespace vorrald
