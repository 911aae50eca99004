/*
 * Plays whole turns from scripted positions and checks the state shown afterwards: how the board
 * grows, when a round is won or lost, and how enemies choose between striking and stepping. The
 * scripts jump to a turn entry with `turn-index`, place pieces or effects, play with `turn` and
 * read the result of the last `show`. Expected tiles are coordinates around the King's starting
 * tile (0,0).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "scenario_support.h"

namespace vorrald {
namespace {

using namespace testing;

// A board of size 7 centred on (0,0) reaches 3 tiles out, one of size 9 reaches 4. Enemies at
// distance 4 in the second case therefore show that the board has grown before the wave is placed.
// The extra piece in the count is the King.
TEST(ScenarioRoundEnd, TheBoardGrowsAtTheStartOfAnExpandingEntryOnly) {
    struct Case {
        int entry;
        int size;
        int border;  // where that entry's wave lands
        std::size_t enemies;
    };
    for (const Case& c : {Case{0, 7, 3, 4}, Case{4, 9, 4, 8}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        const auto shown = showJson("seed 3\nturn-index " + std::to_string(c.entry) + "\nturn\nshow\n");
        EXPECT_EQ(shown["board"]["size"], c.size);
        const auto& pieces = shown["board"]["pieces"];
        EXPECT_EQ(pieces.size(), c.enemies + 1);
        for (const auto& piece : pieces) {
            if (piece["side"] == "player") continue;
            const int x = piece["x"], y = piece["y"];
            EXPECT_TRUE(std::abs(x) == c.border || std::abs(y) == c.border) << piece;
        }
    }
}

// The False King of the boss wave, found on the board.
nlohmann::json falseKingOf(const nlohmann::json& shown) {
    // Gives null when he is absent, which the callers use to tell whether he is still on the
    // board.
    for (const auto& piece : shown["board"]["pieces"])
        if (piece["name"] == "False King") return piece;
    return nullptr;
}

TEST(ScenarioRoundEnd, TheBossWaveDoesNotWinAndALaterTurnWithoutTheFalseKingDoes) {
    const std::string bossTurn = "seed 5\nturn-index 24\nturn\nshow\n";
    const auto boss = showJson(bossTurn);
    EXPECT_EQ(boss["meta"], "idle");
    EXPECT_EQ(boss["turnIndex"], 25);
    // The False King leads the wave into the queue, with his Regrowth, followed by ten three-point enemies.
    const auto& queue = boss["queue"];
    ASSERT_EQ(queue.size(), 12u);
    EXPECT_EQ(queue[0]["name"], "King");
    EXPECT_EQ(queue[1]["name"], "False King");
    const auto falseKing = falseKingOf(boss);
    ASSERT_FALSE(falseKing.is_null());
    EXPECT_EQ(effectsOf(falseKing), (std::map<std::string, int>{{"Regrowth", 5}}));

    // The same seed gives the same round, so the False King can be struck where the first run found him.
    const std::string strike = "effect Damage 30 " + std::to_string(falseKing["x"].get<int>()) + " " +
                               std::to_string(falseKing["y"].get<int>()) + "\n";
    // The whole boss turn is replayed from its seed, because each script run starts a new round.
    // The index stays at 25 after the further turn, since that is the last entry.
    const auto won = showJson(bossTurn + strike + "show\nturn\nshow\n");
    EXPECT_TRUE(falseKingOf(won).is_null());
    EXPECT_EQ(won["meta"], "won");
    EXPECT_EQ(won["turnIndex"], 25);
}

// The same entry is played with no False King, with one left alone, and with one dealt 30 damage
// before the turn. Only the middle case keeps the round going, yet the turn counts as survived in
// all three.
TEST(ScenarioRoundEnd, TheFinalEntryWinsOnlyWithoutAFalseKing) {
    struct Case {
        const char* board;
        const char* meta;
    };
    for (const Case& c : {Case{"", "won"}, Case{"put False King 3 3\n", "idle"},
                          Case{"put False King 3 3\neffect Damage 30 3 3\n", "won"}}) {
        SCOPED_TRACE(c.board);
        const auto shown = showJson(std::string("turn-index 25\n") + c.board + "turn\nshow\n");
        EXPECT_EQ(shown["meta"], c.meta);
        EXPECT_EQ(shown["turnIndex"], 25);
        EXPECT_EQ(shown["round"]["turnsSurvived"], 1);
    }
}

TEST(ScenarioRoundEnd, AKingKilledMidTurnLosesWhenTheTurnEnds) {
    // The Frog at (1,1) kills the King; the Frog behind it in the queue still takes its step,
    // and no later turn is played.
    for (const int entry : {1, 25}) {
        // Entry 25 without a False King would otherwise be a win, so "lost" there shows that the
        // King's death takes precedence. From entry 1 the index ends at 2 although five turns were
        // asked for: the losing turn still advances it, and the other four are not played.
        SCOPED_TRACE("entry " + std::to_string(entry));
        const auto shown = showJson("turn-index " + std::to_string(entry) +
                                    "\n"
                                    "put Frog 1 1\n"
                                    "put Frog 3 0\n"
                                    "turn 5\n"
                                    "show\n");
        EXPECT_EQ(shown["meta"], "lost");
        EXPECT_EQ(shown["turnIndex"], std::min(entry + 1, 25));
        EXPECT_EQ(boardOf(shown), (std::vector<std::string>{"Frog 1,1", "Frog 2,0"}));
        EXPECT_EQ(hpAt(shown, 1, 1), 1);  // the King struck first
        EXPECT_EQ(shown["round"]["turnsSurvived"], 0);
        EXPECT_EQ(shown["round"]["piecesLost"], 1);
    }
}

TEST(ScenarioEnemyTurn, EnemiesAttackWhenTheyCanAndOtherwiseStepTowardsTheKing) {
    struct Struck {
        int x;
        int y;
        int hp;
    };
    struct Case {
        const char* why;
        std::string board;
        std::string enemyAfter;  // "Name x,y"
        std::optional<Struck> struck;
    };
    for (const Case& c : {
             Case{"straight towards the King", "put Frog 3 0\n", "Frog 2,0", {}},
             Case{"ties go to the first move of the pattern", "put Frog 2 2\n", "Frog 2,1", {}},
             Case{"a free ray lets a Lance run two tiles", "put Lance 0 3\n", "Lance 0,1", {}},
             Case{"the King's new tile is the goal", "move-king 0 1\nput Frog 3 0\n", "Frog 3,1", {}},
             Case{"boxed in, it stays",
                  "put Obstacle 3 -1\nput Obstacle 4 0\nput Obstacle 3 1\nput Obstacle 2 0\nput Frog 3 0\n",
                  "Frog 3,0",
                  {}},
             Case{"a target in reach: it strikes and stays", "put Rook 3 3\nput Frog 2 2\n", "Frog 2,2",
                  Struck{3, 3, 3}},
             Case{"a blocked Lance strikes the blocker", "put Rook 0 2\nput Lance 0 3\n", "Lance 0,3", Struck{0, 2, 3}},
         }) {
        SCOPED_TRACE(c.why);
        const auto shown = showJson("turn-index 1\n" + c.board + "turn\nshow\n");
        // The enemy is put last in each set-up and entry 1 adds no pieces of its own, so the last
        // piece listed is the enemy under test.
        EXPECT_EQ(boardOf(shown).back(), c.enemyAfter);
        if (c.struck) {
            EXPECT_EQ(hpAt(shown, c.struck->x, c.struck->y), c.struck->hp);
            // Looking up a missing effect in the returned map yields 0, so a Rook without Regrowth
            // fails this check cleanly.
            EXPECT_EQ(effectsAt(shown, c.struck->x, c.struck->y)["Regrowth"], 1);
        }
        EXPECT_EQ(shown["meta"], "idle");
    }
}

}  // namespace
}  // namespace vorrald
