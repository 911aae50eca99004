/*
 * Feeds short scripts to the scenario runner and checks what comes back: state lines and refusals
 * on the output, a message on the error stream, and the exit status. A refused action is an
 * ordinary result and leaves the status at 0, whereas a faulty line ends the script with status 2.
 * Scripts go through runScenario or showJson, except in the last test, which needs a stream that
 * breaks.
 */
#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scenario_support.h"

namespace vorrald {
namespace {

using namespace testing;

// Six commands give four lines because `pawns` prints nothing when it succeeds. The 5 in the final
// state proves that commands after a refusal still take effect.
TEST(ScenarioRunner, RefusedActionsArePrintedAndTheScriptGoesOn) {
    const auto run = runScenario(
        "pawns 0\n"
        "reroll\n"
        "buy 4 0 1\n"
        "move-king 3 3\n"
        "pawns 5\n"
        "show\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "refused reroll");
    EXPECT_EQ(lines[1], "refused buy 4 0 1");
    EXPECT_EQ(lines[2], "refused move-king 3 3");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["pawns"], 5);
}

// The first move succeeds silently, so the output holds just the second move's refusal and the
// state. No `turn` separates the moves, which keeps both in one planning phase.
TEST(ScenarioRunner, TheKingMovesOnlyOncePerPlanningPhase) {
    const auto run = runScenario("move-king 1 0\nmove-king 2 0\nshow\n");
    const auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "refused move-king 2 0");
    const auto shown = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(shown["kingCanMove"], false);
    EXPECT_EQ(shown["board"]["center"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(pieceAt(shown, 1, 0)["name"], "King");
}

TEST(ScenarioRunner, AFaultyLineStopsTheScriptWithItsLineNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    for (const Case& c : {
             Case{"pawns x", "pawns expects 1 number"},
             Case{"show 1", "show expects 0 numbers"},
             Case{"put Frog 1", "put expects a name and 2 numbers"},
             Case{"put Dragon 1 1", "unknown kind: Dragon"},
             Case{"inventory 0 Frog", "not a player kind: Frog"},
             Case{"shop 5 Scout", "bad slot: 5"},
             Case{"effect Sparkle 2 1 1", "unknown effect: Sparkle"},
             Case{"effect Poison 2 3 3", "no piece at "},
             Case{"effect Poison 2", "effect expects NAME STRENGTH X Y [SX SY]"},
             Case{"turn-index 26", "no such turn entry"},
             Case{"turn 1001", "turn takes 0 to 1000 turns"},
             Case{"seed 5", "seed must be the first command"},
             Case{"dance", "unknown command: dance"},
             // Numbers and tiles stay far inside the int limits, so no set-up overflows the rules.
             Case{"put Rook 2147483647 0", "number out of range: 2147483647"},
             Case{"put Rook 1001 0", "tile out of range: (1001, 0)"},
             Case{"buy 1 0 -1001", "tile out of range: (0, -1001)"},
             Case{"pawns 2147483647", "number out of range: 2147483647"},
             Case{"pawns 99999999999999999999", "number out of range: 99999999999999999999"},
             Case{"effect Damage -2147483648 0 0", "number out of range: -2147483648"},
             Case{"effect Heal 1000001 0 0", "number out of range: 1000001"},
         }) {
        SCOPED_TRACE(c.line);
        // Comments and blank lines count for the line number; the `show` after the fault never runs.
        const auto run = runScenario(std::string("# set-up\n\nshow\n") + c.line + "\nshow\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.outLines().size(), 1u);
        // rfind from position 0 can match only at the start, so this is a prefix test and a case
        // may give just the beginning of a message, as "no piece at " does.
        EXPECT_EQ(run.err.rfind("error line 4: " + std::string(c.reason), 0), 0u) << run.err;
        EXPECT_EQ(run.err.back(), '\n');
    }
}

// Names are tried on both sides of the numbers: `put` has its name before the tile, `shop` and
// `inventory` after the slot.
TEST(ScenarioRunner, CommentsAndBlankLinesAreSkippedAndNamesMayHaveSpaces) {
    const auto shown = showJson(
        "# a seed may follow comments and blank lines\n"
        "\n"
        "   \n"
        "seed 3\n"
        "   # indented comment\n"
        "put False King 3 3\n"
        "shop 0 Lasso Spell\n"
        "inventory 0 Tornado Spell\n"
        "show\n");
    EXPECT_EQ(pieceAt(shown, 3, 3)["name"], "False King");
    EXPECT_EQ(slotNames(shown["shop"]["slots"])[0], "Lasso Spell");
    EXPECT_EQ(slotNames(shown["inventory"]["slots"])[0], "Tornado Spell");
}

TEST(ScenarioRunner, AFreshRoundHasOnlyTheKingThreePawnsAndARolledShop) {
    const auto shown = showJson("seed 8\nshow\n");
    EXPECT_EQ(shown["meta"], "idle");
    EXPECT_EQ(shown["isPlanning"], true);
    EXPECT_EQ(shown["kingCanMove"], true);
    EXPECT_EQ(shown["pawns"], 3);
    EXPECT_EQ(shown["turnIndex"], 0);
    EXPECT_EQ(shown["board"]["size"], 7);
    EXPECT_EQ(boardOf(shown), std::vector<std::string>{"King 0,0"});
    EXPECT_EQ(pieceAt(shown, 0, 0)["hp"], 1);
    const auto shop = slotNames(shown["shop"]["slots"]);
    EXPECT_NE(shop[0], "");
    EXPECT_NE(shop[1], "");
    EXPECT_EQ(shop[2], "");
    EXPECT_EQ(slotNames(shown["inventory"]["slots"]), std::vector<std::string>(6, ""));
    // Comparing whole outputs also covers the rolled kinds, which the checks above leave open.
    EXPECT_EQ(runScenario("seed 8\nshow\n").out, runScenario("seed 8\nshow\n").out);
}

// 4294967295 is 2^32 - 1, the largest seed accepted, and one more is refused. A signed 32-bit int
// could not hold it.
TEST(ScenarioRunner, SeedsSpanThirtyTwoBits) {
    EXPECT_EQ(runScenario("seed 4294967295\nshow\n").status, 0);
    for (const auto& [script, reason] : std::vector<std::pair<std::string, std::string>>{
             {"seed 4294967296\n", "error line 1: number out of range: 4294967296"},
             {"seed -1\n", "error line 1: seed must not be negative"},
             {"seed 1 2\n", "error line 1: seed expects 1 number"}}) {
        const auto run = runScenario(script);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.rfind(reason, 0), 0u) << run.err;
    }
}

// Hands out its text, then fails as a device or a folder does.
class FailingAfter : public std::stringbuf {
public:
    using std::stringbuf::stringbuf;

protected:
    // The base class still delivers the remaining text; only its end of file becomes an exception.
    // Stream input functions catch that and set badbit, which a plain end of input leaves clear.
    int_type underflow() override {
        const int_type next = std::stringbuf::underflow();
        if (traits_type::eq_int_type(next, traits_type::eof())) throw std::ios_base::failure("read error");
        return next;
    }
};

TEST(ScenarioRunner, AScriptThatCannotBeReadToItsEndFails) {
    FailingAfter text("pawns 7\nshow\n");
    std::istream script(&text);
    std::ostringstream out, err;
    EXPECT_EQ(sim::runScenarioScript(script, out, err), 2);
    // Both script lines end in a newline, so the failure strikes on the attempt to read a third.
    EXPECT_EQ(err.str(), "error line 3: the script cannot be read\n");
    EXPECT_EQ(nlohmann::json::parse(out.str())["pawns"], 7) << "the lines read before the failure ran";
}

}  // namespace
}  // namespace vorrald
