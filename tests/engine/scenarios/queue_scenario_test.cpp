#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_support.h"

namespace vorrald {
namespace {

using namespace testing;

using Queue = std::vector<std::string>;

TEST(ScenarioQueue, ArrivalsAndSpeedChangesKeepEachSideInItsBlock) {
    // Queue before each case: the King, A and B (player pieces), X and Y (enemies).
    const std::string board =
        "put Rook -2 -2\n"  // A
        "put Rook -2 2\n"   // B
        "put Frog 3 -3\n"   // X
        "put Frog 3 3\n";   // Y
    const std::string king = "King 0,0", a = "Rook -2,-2", b = "Rook -2,2", x = "Frog 3,-3", y = "Frog 3,3";
    struct Case {
        const char* change;
        Queue queue;
    };
    for (const Case& c : {
             Case{"", {king, a, b, x, y}},
             Case{"put Squire 2 0", {king, a, b, "Squire 2,0", x, y}},
             Case{"put Frog -3 0", {king, a, b, x, y, "Frog -3,0"}},
             Case{"effect Haste 1 -2 2", {king, b, a, x, y}},
             Case{"effect Haste 5 -2 2", {b, king, a, x, y}},
             Case{"effect Slowness 5 -2 -2", {king, b, a, x, y}},
             Case{"effect Slowness 5 3 -3", {king, a, b, y, x}},
             Case{"effect Haste 5 3 3", {king, a, b, y, x}},
         }) {
        SCOPED_TRACE(c.change);
        const auto shown = showJson(board + c.change + "\nshow\n");
        EXPECT_EQ(queueOf(shown), c.queue);
        // Speed is an instant effect: nothing stays on the piece.
        for (const auto& piece : shown["board"]["pieces"]) EXPECT_EQ(piece["effects"].size(), 0u) << piece;
    }
}

TEST(ScenarioQueue, TornadoHastensAboveAndBelowAndSlowsLeftAndRight) {
    const auto shown = shows(
        "put Rook 1 2\n"    // left of the spell
        "put Rook -2 -2\n"  // away from it
        "put Rook -2 -1\n"  // away from it
        "put Rook 2 1\n"    // above
        "put Rook 2 3\n"    // below
        "put Frog 3 2\n"    // an enemy on its right: spells touch only player pieces
        "show\n"
        "put Tornado Spell 2 2\n"
        "show\n");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(queueOf(shown[0]),
              (Queue{"King 0,0", "Rook 1,2", "Rook -2,-2", "Rook -2,-1", "Rook 2,1", "Rook 2,3", "Frog 3,2"}));
    EXPECT_EQ(queueOf(shown[1]),
              (Queue{"King 0,0", "Rook 2,1", "Rook 2,3", "Rook 1,2", "Rook -2,-2", "Rook -2,-1", "Frog 3,2"}));
    EXPECT_TRUE(pieceAt(shown[1], 2, 2).is_null());
    EXPECT_EQ(shown[1]["board"]["pieces"].size(), 7u);
}

}  // namespace
}  // namespace vorrald
