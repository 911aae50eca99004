/*
 * Checks the two operations on the turn queue, joining it and changing speed, with queues written
 * as short strings. The fixture keeps one piece per letter; queue turns letters into pieces, the
 * operation changes that vector in place, and names turns it back into letters for comparison. In
 * the results the player pieces stand ahead of the enemy pieces, and no operation carries a piece
 * across that border.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "rules/turn_queue.h"

namespace vorrald {
namespace {

// A queue written as letters: upper-case K, A, B, P are player pieces, X, Y, E enemy pieces.
class TurnQueue : public ::testing::Test {
protected:
    std::map<char, BoardPiecePtr> pieces;

    TurnQueue() {
        // Counts on through both loops, so the seven pieces get different tiles, from (0, 0) to
        // (6, 0).
        int x = 0;
        for (char name : std::string("KABP"))
            pieces[name] = BoardPiece::create(
                name == 'K' ? static_cast<const PieceData&>(kind<PlayerKingPieceData>()) : kind<PlayerRook1PieceData>(),
                {x++, 0});
        for (char name : std::string("XYE")) pieces[name] = BoardPiece::create(kind<EnemyFrogPieceData>(), {x++, 0});
    }

    std::vector<BoardPiecePtr> queue(const std::string& names) {
        std::vector<BoardPiecePtr> out;
        // An unknown letter makes at throw, where the index operator would quietly add a null
        // piece to the map.
        for (char name : names) out.push_back(pieces.at(name));
        return out;
    }

    // Finds letters by comparing pointers, as A, B and P share one kind and cannot be told apart
    // by it.
    std::string names(const std::vector<BoardPiecePtr>& queue) const {
        std::string out;
        for (const auto& piece : queue)
            for (const auto& [name, known] : pieces)
                if (known == piece) out += name;
        return out;
    }
};

TEST_F(TurnQueue, ArrivalsJoinTheEndOfTheirSidesBlock) {
    struct Case {
        std::string before;
        char arriving;
        std::string after;
    };
    // A player piece goes in front of the first enemy, even when no player is queued yet: XY and P
    // give PXY. An enemy goes to the very end.
    const std::vector<Case> cases{
        {"KABXY", 'P', "KABPXY"}, {"KABXY", 'E', "KABXYE"}, {"", 'P', "P"},
        {"XY", 'P', "PXY"},       {"", 'E', "E"},           {"KA", 'E', "KAE"},
    };
    for (const Case& c : cases) {
        auto q = queue(c.before);
        enqueue(q, pieces.at(c.arriving));
        EXPECT_EQ(names(q), c.after) << c.before << " + " << c.arriving;
    }
}

TEST_F(TurnQueue, SpeedChangesMoveAPieceWithinItsSidesBlock) {
    struct Case {
        char piece;
        int amount;
        std::string after;
    };
    // A positive amount moves a piece forward by that many places, stopping at the edge of its
    // side's block. B at index 2 with amount 5 would land on -3 and stops at 0; X with 5 stays at
    // index 3, behind the last player piece. The int limits show that the target index must not
    // overflow on the way.
    const std::vector<Case> cases{
        {'B', 5, "BKAXY"},
        {'X', -5, "KABYX"},
        {'A', -5, "KBAXY"},
        {'B', 1, "KBAXY"},
        {'K', -1, "AKBXY"},
        {'X', 5, "KABXY"},
        {'Y', 1, "KABYX"},
        {'B', -1, "KABXY"},
        {'A', 0, "KABXY"},
        {'P', 3, "KABXY"},  // not in the queue: left alone
        {'B', std::numeric_limits<int>::max(), "BKAXY"},
        {'B', std::numeric_limits<int>::min(), "KABXY"},
        {'X', std::numeric_limits<int>::min(), "KABYX"},
        {'Y', std::numeric_limits<int>::max(), "KABYX"},
    };
    for (const Case& c : cases) {
        auto q = queue("KABXY");
        changeSpeed(q, *pieces.at(c.piece), c.amount);
        EXPECT_EQ(names(q), c.after) << c.piece << " by " << c.amount;
    }

    // Without player pieces the enemy block begins at index 0, so E can reach the very front.
    auto enemiesOnly = queue("XYE");
    changeSpeed(enemiesOnly, *pieces.at('E'), 5);
    EXPECT_EQ(names(enemiesOnly), "EXY");
}

}  // namespace
}  // namespace vorrald
