/*
 * Checks how stored pieces merge, rank up, move, get placed and come back through Recall. Scripts
 * fill slots directly with `inventory`, then act by purchase, move, placement or Lasso Spell, and
 * the tests read slots back as a name with experience or as names alone. Three points of
 * experience make a rank, and the rest carries over. The inventory has six slots with two open at
 * the start, so slots 2 to 5 are locked unless a script upgrades.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_support.h"

namespace vorrald {
namespace {

using namespace testing;

// Script lines that leave `kind` with `xp` experience in `slot`, grown by merging fresh copies
// through the scratch slot 5.
std::string grown(int slot, const std::string& kind, int xp) {
    const std::string at = std::to_string(slot);
    std::string script = "inventory " + at + " " + kind + "\n";
    // Slot 5 is normally locked, yet the script can fill it and move a piece out of it. A fresh
    // copy adds 1, so xp has to stay at 2 or below: a third copy turns a Rook into a Castle, and
    // further Rooks no longer merge with it.
    for (int i = 0; i < xp; ++i) script += "inventory 5 " + kind + "\nmove-inventory 5 " + at + "\n";
    return script;
}

// Content of one slot, compared in a single EXPECT_EQ; a failure prints it in a form like
// "Rook/2".
struct Stored {
    std::string name;
    int xp;
    friend bool operator==(const Stored&, const Stored&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Stored& s) { return out << s.name << "/" << s.xp; }
};

Stored storedIn(const nlohmann::json& shown, int slot) {
    const auto& piece = shown["inventory"]["slots"][slot];
    // An empty slot is null in the JSON and becomes an empty name with 0, the value expected for a
    // vacated slot.
    if (piece.is_null()) return {"", 0};
    return {piece["name"], piece["xp"]};
}

TEST(ScenarioMerge, FourFreshCopiesMakeOneRankUp) {
    const auto shown = shows(
        "pawns 9\n"
        "inventory 0 Scout\n"
        "shop 1 Scout\nbuy-to-inventory 1 0\nshow\n"
        "shop 1 Scout\nbuy-to-inventory 1 0\nshow\n"
        "shop 1 Scout\nbuy-to-inventory 1 0\nshow\n");
    ASSERT_EQ(shown.size(), 3u);
    // The stored Scout takes three more copies: experience goes to 1, then 2, and the third point
    // makes an Archer at 0.
    const std::vector<Stored> expected{{"Scout", 1}, {"Scout", 2}, {"Archer", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(storedIn(shown[i], 0), expected[i]) << "merge " << i + 1;
        EXPECT_EQ(shown[i]["pawns"], 6 - 3 * static_cast<int>(i));
        EXPECT_EQ(slotNames(shown[i]["shop"]["slots"])[1], "");
    }
    EXPECT_EQ(shown.back()["round"]["piecesBought"], 3);
}

TEST(ScenarioMerge, AMergePassesOnTheMovedPiecesExperiencePlusOne) {
    struct Case {
        std::string kind;
        int targetXp;
        int movedXp;
        Stored result;
    };
    // The sum is target + moved + 1, and a rank uses up 3 of it: 1 + 2 + 1 = 4 gives a Castle with
    // 1, and 2 + 2 + 1 = 5 a Castle with 2.
    for (const Case& c :
         {Case{"Rook", 0, 0, {"Rook", 1}}, Case{"Rook", 1, 1, {"Castle", 0}}, Case{"Rook", 0, 2, {"Castle", 0}},
          Case{"Rook", 2, 0, {"Castle", 0}}, Case{"Rook", 1, 2, {"Castle", 1}}, Case{"Rook", 2, 2, {"Castle", 2}},
          Case{"Castle", 2, 0, {"Stronghold", 0}}}) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.targetXp) + " <- " + std::to_string(c.movedXp));
        const auto shown =
            showJson(grown(0, c.kind, c.targetXp) + grown(1, c.kind, c.movedXp) + "move-inventory 1 0\nshow\n");
        EXPECT_EQ(storedIn(shown, 0), c.result);
        EXPECT_EQ(storedIn(shown, 1), (Stored{"", 0}));
    }
}

TEST(ScenarioMerge, MovingToAnEmptySlotStartsTheExperienceAgain) {
    const auto shown = showJson(grown(0, "Rook", 2) + "move-inventory 0 1\nshow\n");
    // Both points are lost in this move, whereas moving onto a matching piece would pass them on.
    EXPECT_EQ(storedIn(shown, 0), (Stored{"", 0}));
    EXPECT_EQ(storedIn(shown, 1), (Stored{"Rook", 0}));
}

TEST(ScenarioMerge, RefusedMergesChangeNothing) {
    struct Case {
        const char* why;
        std::string setup;
        std::string action;
    };
    // Rows with 9 pawns rule out the price as the reason, while the last row has a matching target
    // but 2 pawns against a price of 3. Slot 6 is past the last index, 5; slot 2 exists but is
    // locked.
    for (const Case& c : {
             Case{"different rank", "inventory 0 Rook\ninventory 1 Castle\n", "move-inventory 0 1"},
             Case{"different kind", "inventory 0 Rook\ninventory 1 Scout\n", "move-inventory 0 1"},
             Case{"last rank", "inventory 0 Stronghold\ninventory 1 Stronghold\n", "move-inventory 0 1"},
             Case{"no promotion", "inventory 0 Flag\ninventory 1 Flag\n", "move-inventory 0 1"},
             Case{"own slot", grown(0, "Rook", 1), "move-inventory 0 0"},
             Case{"no such slot", "inventory 0 Rook\n", "move-inventory 0 6"},
             Case{"locked slot", "inventory 0 Rook\n", "move-inventory 0 2"},
             Case{"shop piece into a locked slot", "pawns 9\nshop 1 Rook\n", "buy-to-inventory 1 2"},
             Case{"shop piece of another kind", "pawns 9\ninventory 0 Scout\nshop 1 Rook\n", "buy-to-inventory 1 0"},
             Case{"too few pawns", "pawns 2\ninventory 0 Scout\nshop 1 Scout\n", "buy-to-inventory 1 0"},
         }) {
        SCOPED_TRACE(c.why);
        const auto run = runScenario(c.setup + "show\n" + c.action + "\nshow\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines = run.outLines();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "refused " + c.action);
        // Comparing whole JSON lines also catches a refused command that changed pawns, shop or
        // board.
        EXPECT_EQ(lines[0], lines[2]);
    }
}

TEST(ScenarioMerge, AnUpgradeOpensTheNextSlot) {
    // With two open slots this move to slot 2 is refused; the 3 pawns pay for the third slot.
    const auto shown = showJson("pawns 3\ninventory 0 Rook\nupgrade-inventory\nmove-inventory 0 2\nshow\n");
    EXPECT_EQ(storedIn(shown, 2), (Stored{"Rook", 0}));
}

TEST(ScenarioMerge, APlacedPieceLeavesTheInventoryFreshAndFree) {
    const auto shown = showJson(grown(0, "Rook", 2) + "pawns 0\nplace 0 0 1\nshow\n");
    EXPECT_EQ(storedIn(shown, 0), (Stored{"", 0}));
    EXPECT_EQ(shown["pawns"], 0);
    const auto rook = pieceAt(shown, 0, 1);
    ASSERT_FALSE(rook.is_null());
    EXPECT_EQ(rook["name"], "Rook");
    EXPECT_EQ(rook["xp"], 0);
    EXPECT_EQ(rook["hp"], 4);
}

// A Lasso Spell bought next to the King at (1,0): its Recall reaches (1,-1), (1,1), the King and (2,0).
constexpr const char* lassoAtTheKing =
    "shop 0 Lasso Spell\n"
    "pawns 3\n"
    "buy 0 1 0\n"
    "show\n";

TEST(ScenarioRecall, LassoSendsAdjacentPlayerPiecesHomeWhileOpenSlotsLast) {
    struct Case {
        const char* stored;
        std::vector<std::string> inventory;
    };
    // Recalled pieces fill the open empty slots in order, the Rook before the Scout. With one slot
    // taken, the Rook gets the other and the Scout is gone.
    for (const Case& c : {
             Case{"", {"Rook", "Scout", "", "", "", ""}},
             Case{"inventory 1 Flag\n", {"Rook", "Flag", "", "", "", ""}},
             Case{"inventory 0 Flag\n", {"Flag", "Rook", "", "", "", ""}},
             // Both open slots taken: the locked slots stay empty and both pieces are gone for good.
             Case{"inventory 0 Flag\ninventory 1 Flag\n", {"Flag", "Flag", "", "", "", ""}},
         }) {
        SCOPED_TRACE(c.stored);
        const auto shown = showJson(std::string(c.stored) +
                                    "put Rook 1 -1\n"
                                    "put Frog 1 1\n"
                                    "put Scout 2 0\n" +
                                    lassoAtTheKing);
        EXPECT_EQ(slotNames(shown["inventory"]["slots"]), c.inventory);
        // The King and the enemy stay, untouched; the spell is gone.
        EXPECT_EQ(boardOf(shown), (std::vector<std::string>{"King 0,0", "Frog 1,1"}));
        EXPECT_EQ(queueOf(shown), (std::vector<std::string>{"King 0,0", "Frog 1,1"}));
        EXPECT_EQ(effectsAt(shown, 0, 0).size(), 0u);
        EXPECT_EQ(effectsAt(shown, 1, 1).size(), 0u);
        EXPECT_EQ(shown["pawns"], 0);
        // This stays 0 even in the rows where a recalled piece finds no room and vanishes.
        EXPECT_EQ(shown["round"]["piecesLost"], 0);
    }
}

TEST(ScenarioRecall, ARecalledPieceComesBackWithoutItsWoundsOrEffects) {
    const auto shown = shows(std::string("put Rook 1 -1\n"
                                         "effect Damage 2 1 -1\n"
                                         "show\n") +
                             lassoAtTheKing + "place 0 0 1\nshow\n");
    // lassoAtTheKing contains a `show` of its own, so index 0 is before the spell, 1 after it and
    // 2 after the Rook is placed again.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(hpAt(shown[0], 1, -1), 2);
    EXPECT_EQ(effectsAt(shown[0], 1, -1), (std::map<std::string, int>{{"Regrowth", 1}}));
    EXPECT_EQ(hpAt(shown[2], 0, 1), 4);
    EXPECT_EQ(effectsAt(shown[2], 0, 1).size(), 0u);
}

TEST(ScenarioRecall, ARecalledGrainIsNotChargedItsVault) {
    const auto shown = showJson(std::string("put Grain 1 -1\n") + lassoAtTheKing);
    EXPECT_EQ(slotNames(shown["inventory"]["slots"])[0], "Grain");
    // The spell's price takes the 3 starting pawns. A Grain's death charges 8, so treating recall
    // as death would give -8.
    EXPECT_EQ(shown["pawns"], 0);
}

}  // namespace
}  // namespace vorrald
