/*
 * Checks how pawns are earned and spent, through rolls, upgrades, purchases, placement, bounties
 * and the end of a turn. Where a refusal is part of the result, the test uses runScenario and
 * reads the raw output: a refused command adds a line of its own between the JSON lines of `show`,
 * while an accepted one prints nothing. Which line holds which result therefore depends on what
 * was refused, and editing a script can shift the indexes read after it. Offers are random, so
 * they are checked by kind and not by exact name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scenario_support.h"

namespace vorrald {
namespace {

using namespace testing;

// expectFullOffer tests membership in these two sets. A kind that joins the shop's offers has to
// be added here as well, or a valid roll can fail the tests.
const std::set<std::string> specialKinds{"Flag", "Lasso Spell", "Tornado Spell", "Moat", "Wall"};
const std::set<std::string> basicKinds{"Scout",  "Duchess",  "Snake",     "Rook",  "Squire",
                                       "Bishop", "Minstrel", "Herbalist", "Shell", "Grain"};

// Every open slot holds an offer (a special kind in slot 0, basic kinds after it); locked slots are empty.
void expectFullOffer(const nlohmann::json& shop) {
    const auto names = slotNames(shop["slots"]);
    const int open = shop["openSlots"];
    for (int slot = 0; slot < static_cast<int>(names.size()); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        if (slot >= open)
            EXPECT_EQ(names[slot], "");
        else
            EXPECT_TRUE((slot == 0 ? specialKinds : basicKinds).contains(names[slot])) << names[slot];
    }
}

TEST(ScenarioEconomy, RerollSpendsThreePawnsAndRefillsEveryOpenSlot) {
    // A bought slot is refilled too: a roll replaces the whole offer.
    const auto run = runScenario(
        "seed 4\n"
        "pawns 6\n"
        "shop 1 Rook\n"
        "buy-to-inventory 1 0\n"
        "show\n"
        "reroll\n"
        "show\n"
        "reroll\n");
    // A refused command does not make the run fail: the status is 0 although the second reroll is
    // turned down.
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 3u);
    const auto bought = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(slotNames(bought["shop"]["slots"])[1], "");
    EXPECT_EQ(bought["pawns"], 3);

    const auto rerolled = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(rerolled["pawns"], 0);
    // The purchase counts as well as the roll, 3 + 3 = 6. That leaves 0 pawns, which is why the
    // next reroll is refused.
    EXPECT_EQ(rerolled["round"]["pawnsSpent"], 6);
    expectFullOffer(rerolled["shop"]);
    EXPECT_EQ(lines[2], "refused reroll");
}

// One upgrade track. The starting pawns equal the sum of its prices, so the last success leaves 0,
// and the length of pawnsAfter sets how many upgrades the script buys.
struct UpgradeCase {
    const char* command;
    int pawns;
    std::vector<int> pawnsAfter;  // after each successful upgrade
    int firstOpenSlots;
};

TEST(ScenarioEconomy, UpgradesCostByLevelAndStopAtTheLastLevel) {
    // Prices are the steps between balances: 3, 9 and 18 for the shop, 3, 6, 9 and 15 for the
    // inventory. An upgrade opens one slot, taking the shop from 2 to 5 and the inventory from 2
    // to 6.
    for (const UpgradeCase& c :
         {UpgradeCase{"upgrade-shop", 30, {27, 18, 0}, 2}, UpgradeCase{"upgrade-inventory", 33, {30, 24, 15, 0}, 2}}) {
        SCOPED_TRACE(c.command);
        std::string script = "seed 2\npawns " + std::to_string(c.pawns) + "\n";
        for (std::size_t i = 0; i < c.pawnsAfter.size(); ++i) script += std::string(c.command) + "\nshow\n";
        // At the last level no amount of pawns buys another upgrade.
        script += "pawns 100\n" + std::string(c.command) + "\nshow\n";
        const auto run = runScenario(script);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = run.outLines();
        // One JSON line per successful upgrade, then the refusal, then the final JSON line.
        ASSERT_EQ(lines.size(), c.pawnsAfter.size() + 2);
        const std::string part = std::string(c.command) == "upgrade-shop" ? "shop" : "inventory";
        for (std::size_t i = 0; i < c.pawnsAfter.size(); ++i) {
            const auto shown = nlohmann::json::parse(lines[i]);
            EXPECT_EQ(shown["pawns"], c.pawnsAfter[i]) << "upgrade " << i + 1;
            EXPECT_EQ(shown[part]["level"], i + 1);
            EXPECT_EQ(shown[part]["openSlots"], c.firstOpenSlots + static_cast<int>(i) + 1);
        }
        EXPECT_EQ(lines[c.pawnsAfter.size()], "refused " + std::string(c.command));
        EXPECT_EQ(nlohmann::json::parse(lines.back())["pawns"], 100);
    }
}

TEST(ScenarioEconomy, UpgradeNeedsThePriceInPawns) {
    // The first upgrade on either track costs 3, so 2 pawns fall one short.
    const auto run = runScenario("pawns 2\nupgrade-shop\nupgrade-inventory\n");
    EXPECT_EQ(run.out, "refused upgrade-shop\nrefused upgrade-inventory\n");
}

TEST(ScenarioEconomy, ANewShopSlotStaysEmptyUntilTheNextRoll) {
    const auto shown = shows(
        "seed 6\n"
        "turn-index 1\n"
        "upgrade-shop\n"
        "show\n"
        "turn\n"
        "show\n");
    ASSERT_EQ(shown.size(), 2u);
    // The script sets no pawns: a game starts with 3, exactly the first upgrade's price. The turn
    // then pays 3 and rolls a new offer, which fills the third slot.
    EXPECT_EQ(shown[0]["pawns"], 0);
    EXPECT_EQ(shown[0]["shop"]["openSlots"], 3);
    EXPECT_EQ(slotNames(shown[0]["shop"]["slots"])[2], "");
    EXPECT_EQ(shown[1]["pawns"], 3);
    expectFullOffer(shown[1]["shop"]);
}

TEST(ScenarioEconomy, PlacementNeedsAFreeSpawnTileAKingAndThePrice) {
    struct Case {
        const char* why;
        std::string setup;
        const char* action;  // the Rook on sale in shop slot 1, or stored in inventory slot 0
        int x;
        int y;
        bool accepted;
    };
    const std::string onSale = "shop 1 Rook\npawns 3\n";
    // A refused row breaks one condition and keeps the others, so a failure points to a single
    // rule. In the last row 1 damage kills the King before the stored Rook is placed.
    for (const Case& c : {
             Case{"next to the King", onSale, "buy 1", 0, 1, true},
             Case{"occupied tile", onSale + "put Frog 0 1\n", "buy 1", 0, 1, false},
             Case{"out of the King's reach", onSale, "buy 1", 0, -3, false},
             Case{"a Flag extends the reach", onSale + "put Flag 0 -1\n", "buy 1", 0, -3, true},
             Case{"too few pawns", "shop 1 Rook\npawns 2\n", "buy 1", 0, 1, false},
             Case{"from the inventory, for free", "inventory 0 Rook\npawns 0\n", "place 0", 0, 1, true},
             Case{"no King on the board", "inventory 0 Rook\neffect Damage 1 0 0\n", "place 0", 0, 1, false},
         }) {
        SCOPED_TRACE(c.why);
        const std::string action = std::string(c.action) + " " + std::to_string(c.x) + " " + std::to_string(c.y);
        const auto run = runScenario(c.setup + action + "\nshow\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = run.outLines();
        ASSERT_EQ(lines.size(), c.accepted ? 1u : 2u);
        if (!c.accepted) {
            EXPECT_EQ(lines[0], "refused " + action);
        }
        const auto shown = nlohmann::json::parse(lines.back());
        // After a refusal the occupied tile still holds its Frog, so the name is compared and not
        // merely whether a piece is there.
        EXPECT_EQ(pieceAt(shown, c.x, c.y)["name"] == "Rook", c.accepted);
        if (c.accepted) {
            // Both routes end at 0: buying takes 3 from 3, and placing from the inventory takes
            // nothing from 0.
            EXPECT_EQ(shown["pawns"], 0);
        }
    }
}

TEST(ScenarioEconomy, AKillPaysTheBountyPlusEveryIncome) {
    struct Case {
        const char* economy;
        int pawns;
    };
    // A Frog pays 2. A Grain adds 1, a Fish 2 and a Cow 4, and incomes add up across pieces: two
    // Grains give 2 + 1 + 1 = 4.
    for (const Case& c : {Case{"", 2}, Case{"put Grain 0 2\n", 3}, Case{"put Grain 0 2\nput Grain 0 -2\n", 4},
                          Case{"put Fish 0 2\n", 4}, Case{"put Cow 0 2\n", 6}}) {
        SCOPED_TRACE(c.economy);
        const auto shown = showJson(std::string("pawns 0\n") + c.economy +
                                    "put Frog 2 2\n"
                                    "effect Damage 2 2 2\n"
                                    "show\n");
        EXPECT_EQ(shown["pawns"], c.pawns);
        EXPECT_TRUE(pieceAt(shown, 2, 2).is_null());
        EXPECT_EQ(shown["round"]["piecesKilled"], 1);
        EXPECT_EQ(shown["round"]["pawnsGained"], c.pawns);
    }
}

TEST(ScenarioEconomy, AGrainKilledChargesItsVaultEvenBelowZero) {
    const auto run = runScenario(
        "pawns 3\n"
        "put Grain 0 2\n"
        "effect Damage 1 0 2\n"
        "show\n"
        "shop 1 Scout\n"
        "buy 1 1 0\n"
        "reroll\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.outLines();
    ASSERT_EQ(lines.size(), 3u);
    const auto shown = nlohmann::json::parse(lines[0]);
    // The charge is 8, so 3 - 8 = -5. The balance is not held at 0, and later gains first have to
    // pay off the debt.
    EXPECT_EQ(shown["pawns"], -5);
    EXPECT_TRUE(pieceAt(shown, 0, 2).is_null());
    EXPECT_EQ(shown["round"]["piecesLost"], 1);
    // In debt, nothing can be bought.
    EXPECT_EQ(lines[1], "refused buy 1 1 0");
    EXPECT_EQ(lines[2], "refused reroll");
}

TEST(ScenarioEconomy, TheFirstTurnEndsWithAWaveThreePawnsAndANewOffer) {
    const auto shown = shows("seed 9\nshow\nturn\nshow\n");
    ASSERT_EQ(shown.size(), 2u);
    const auto& before = shown[0];
    const auto& after = shown[1];
    EXPECT_EQ(before["turnIndex"], 0);
    EXPECT_EQ(before["pawns"], 3);
    EXPECT_EQ(queueOf(before), std::vector<std::string>{"King 0,0"});
    expectFullOffer(before["shop"]);

    EXPECT_EQ(after["meta"], "idle");
    EXPECT_EQ(after["turnIndex"], 1);
    EXPECT_EQ(after["isPlanning"], true);
    EXPECT_EQ(after["kingCanMove"], true);
    EXPECT_EQ(after["pawns"], 6);
    EXPECT_EQ(after["round"]["turnsSurvived"], 1);
    expectFullOffer(after["shop"]);

    // Ten wave points: three three-point enemies, then a Frog, on distinct border tiles, queued
    // behind the King in that order.
    const auto& queue = after["queue"];
    ASSERT_EQ(queue.size(), 5u);
    EXPECT_EQ(queue[0]["name"], "King");
    std::set<std::pair<int, int>> tiles;
    for (std::size_t i = 1; i < queue.size(); ++i) {
        const std::string name = queue[i]["name"];
        if (i < 4)
            EXPECT_TRUE(name == "Lance" || name == "Sling" || name == "Crab") << name;
        else
            EXPECT_EQ(name, "Frog");
        const int x = queue[i]["x"], y = queue[i]["y"];
        EXPECT_TRUE(std::abs(x) == 3 || std::abs(y) == 3) << x << "," << y;
        tiles.insert({x, y});
    }
    // The set drops duplicates, so a size of 4 means that no two enemies share a tile.
    EXPECT_EQ(tiles.size(), 4u);
    EXPECT_EQ(after["board"]["pieces"].size(), 5u);
}

}  // namespace
}  // namespace vorrald
