#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kept_round_round_trip.h"
#include "support/round_log_round_trip.h"
#include "support/temp_directory.h"
#include "util/game_version.h"

namespace vorrald {
namespace {

using testing::KeptRoundOutcome;
using testing::RoundLogOutcome;

// The promises that the fuzz targets check on every input, here on the inputs that show each way
// they can go, and on what the fuzzers found.
TEST(RoundLogPromiseTest, EachLogIsRefusedWithAReasonOrReadWrittenBackAndReplayed) {
    struct Case {
        const char* name;
        std::string text;
        RoundLogOutcome outcome;
    };
    const std::vector<Case> cases{
        {"the README's log", "vorrald-round 1\nseed 3\n2 place shop 1 at 0 -1\n13 begin-turn\n36 place shop 1 at 1 0\n",
         RoundLogOutcome::replayed},
        {"given up, with its result",
         "vorrald-round 1\ngame-version 0.1.0\nseed 3\n2 abandon\nresult lost turns-survived 0\n",
         RoundLogOutcome::replayed},
        {"not a log", "\x01\x02 garbage", RoundLogOutcome::refusedByReader},
        {"a King out of reach", "vorrald-round 1\nseed 3\n2 move-king 3 3\n", RoundLogOutcome::refusedByReplay},
        {"an action after the end", "vorrald-round 1\nseed 3\n2 abandon\n2 reroll\n", RoundLogOutcome::refusedByReplay},
        {"an event the round never reaches", "vorrald-round 1\nseed 3\n99999 begin-turn\n",
         RoundLogOutcome::refusedByReplay},
        // Found by the kept round's fuzzer: the shop upgraded while the end of a turn rolls it. The
        // offer, drawn for two slots, failed to fill three, cutting the turn's end short; the
        // replay went on as if nothing had happened.
        {"the shop upgraded while it rolls",
         "vorrald-round 1\nseed 11\n2 reroll\n6 move-king -1 -1\n7 begin-turn\n28 place shop 1 at -1 -2\n33 "
         "begin-turn\n60 place shop 1 at 0 -1\n65 begin-turn\n113 place shop 0 at -1 0\n118 begin-turn\n185 "
         "upgrade-shop\n",
         RoundLogOutcome::replayed},
    };
    for (const Case& c : cases) {
        RoundLogOutcome outcome{};
        EXPECT_EQ(testing::roundLogFailure(c.text, &outcome), std::nullopt) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
}

TEST(KeptRoundPromiseTest, EachKeptRoundIsSetAsideWholeOrKeptContinuedAndRecordedAlike) {
    const std::string thisVersion = "vorrald-round 1\ngame-version " + std::string(gameVersion()) + "\nseed 3\n";
    struct Case {
        const char* name;
        std::string text;
        KeptRoundOutcome outcome;
    };
    const std::vector<Case> cases{
        {"a round in progress", thisVersion + "2 place shop 1 at 0 -1\n13 begin-turn\n", KeptRoundOutcome::recorded},
        {"killed as it was given up", thisVersion + "2 abandon\n", KeptRoundOutcome::recorded},
        {"killed as its end was recorded",
         thisVersion + "2 abandon\nresult lost turns-survived 0\nrecording ended 20261216T001200Z rounds-played 4 "
                       "kept-as round-20261216T001200Z-3.txt\n",
         KeptRoundOutcome::endRecordedAtStart},
        {"ended, without how its end is recorded", thisVersion + "2 abandon\nresult lost turns-survived 0\n",
         KeptRoundOutcome::setAsideAtStart},
        {"another version", "vorrald-round 1\ngame-version 0.0.0-other\nseed 3\n", KeptRoundOutcome::setAsideAtStart},
        {"not a log", "\x01\x02 garbage", KeptRoundOutcome::setAsideAtStart},
        {"one the rules refuse", thisVersion + "0 move-king 40 40\n", KeptRoundOutcome::setAsideAtStart},
        // Found by the kept round's fuzzer: a log that goes on past the round's end was counted, then
        // set aside.
        {"one that goes on past its end",
         thisVersion + "2 place shop 1 at 0 -1\n13 begin-turn\n36 place shop 1 at 1 0\n41 begin-turn\n65 place shop 1 "
                       "at 0 1\n70 begin-turn\n126 begin-turn\n167 begin-turn\n999 reroll\n",
         KeptRoundOutcome::setAsideAtStart},
    };
    testing::TempDirectory scratch;
    for (const Case& c : cases) {
        KeptRoundOutcome outcome{};
        EXPECT_EQ(testing::keptRoundFailure(c.text, scratch.path() / "runs", &outcome), std::nullopt) << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
}

}  // namespace
}  // namespace vorrald
