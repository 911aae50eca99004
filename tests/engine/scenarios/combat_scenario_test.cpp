/*
 * Runs short command scripts against the engine and compares the JSON printed by `show` with the
 * combat rules. A script places pieces, applies effects directly or plays a turn, and helpers from
 * scenario_support.h then pick out one piece, its effects, the queue or the board. An effect
 * command gives kind, strength, target tile and, optionally, the tile of its source. The expected
 * numbers rest on starting hit points, such as 4 for a Rook, 3 for a Lance and 2 for a Frog, so
 * changing one of those shifts many rows at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scenario_support.h"

namespace vorrald {
namespace {

using namespace testing;

using Effects = std::map<std::string, int>;

// A Rook starts with 4 hit points. Shield 3 against damage 5 absorbs 3 and lets 2 through, leaving
// shield 0 and hp 2; against damage 2 it keeps 1 shield and the full 4 hp.
TEST(ScenarioCombat, ShieldAbsorbsFirstAndARookGainsRegrowthFromEveryHit) {
    struct Case {
        int shield;
        int damage;
        int shieldAfter;
        int hpAfter;  // 0: killed
    };
    for (const Case& c :
         {Case{3, 5, 0, 2}, Case{3, 2, 1, 4}, Case{3, 3, 0, 4}, Case{0, 3, 0, 1}, Case{0, 4, 0, 0}, Case{2, 9, 0, 0}}) {
        SCOPED_TRACE("shield " + std::to_string(c.shield) + ", damage " + std::to_string(c.damage));
        std::string script = "put Rook 0 2\n";
        if (c.shield) script += "effect Shield " + std::to_string(c.shield) + " 0 2\n";
        const auto shown = showJson(script + "effect Damage " + std::to_string(c.damage) + " 0 2\nshow\n");
        // The whole hit is counted, with neither the absorbed part nor the overkill taken off:
        // shield 2 against damage 9 still records 9.
        EXPECT_EQ(shown["round"]["damageTaken"], c.damage);
        const auto rook = pieceAt(shown, 0, 2);
        if (c.hpAfter == 0) {
            EXPECT_TRUE(rook.is_null());
            EXPECT_EQ(shown["round"]["piecesLost"], 1);
            continue;
        }
        ASSERT_FALSE(rook.is_null());
        EXPECT_EQ(rook["shield"], c.shieldAfter);
        EXPECT_EQ(rook["hp"], c.hpAfter);
        // The complete map is compared, so Shield must not appear among the effects. A fully
        // absorbed hit, shield 3 against damage 3, still grants Regrowth.
        EXPECT_EQ(effectsOf(rook), (Effects{{"Regrowth", 1}}));
    }
}

// Starting from 0 pawns makes the balance equal to the bounty. The Lance has 3 hit points: 2
// damage leaves 1 and pays nothing, 3 damage kills it and pays 2.
TEST(ScenarioCombat, AnEnemyDiesAtZeroHitPointsAndNotAtOne) {
    const auto wounded = showJson("pawns 0\nput Lance 2 2\neffect Damage 2 2 2\nshow\n");
    EXPECT_EQ(hpAt(wounded, 2, 2), 1);
    EXPECT_EQ(wounded["pawns"], 0);
    EXPECT_EQ(wounded["round"]["damageDealt"], 2);

    const auto killed = showJson("pawns 0\nput Lance 2 2\neffect Damage 3 2 2\nshow\n");
    EXPECT_TRUE(pieceAt(killed, 2, 2).is_null());
    EXPECT_EQ(queueOf(killed), std::vector<std::string>{"King 0,0"});
    EXPECT_EQ(killed["pawns"], 2);
    EXPECT_EQ(killed["round"]["piecesKilled"], 1);
}

TEST(ScenarioCombat, ShieldsLastOnlyUntilTheEndOfTheTurn) {
    // Turn index 1 matters wherever a test here plays a turn: from index 0 the turn would end with
    // a wave of enemies and add pieces the expectations do not list.
    const auto shown = shows("turn-index 1\nput Obstacle -2 -2\neffect Shield 3 -2 -2\nshow\nturn\nshow\n");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(pieceAt(shown[0], -2, -2)["shield"], 3);
    EXPECT_EQ(pieceAt(shown[1], -2, -2)["shield"], 0);
}

// Halving rounds down, but a hit still costs at least 1. From 10 hit points, hits of 1, 2 and 3
// each cost 1, while a hit of 7 costs 3.
TEST(ScenarioCombat, TheFalseKingHalvesEveryHitBeforeVulnerableAdds) {
    struct Case {
        const char* before;
        int hit;
        int hpAfter;
    };
    // The Vulnerable rows pin the order. A hit of 3 is halved to 1, then 2 is added, leaving 7 hp;
    // adding first would give 5, halved to 2, leaving 8.
    for (const Case& c :
         {Case{"", 1, 9}, Case{"", 2, 9}, Case{"", 3, 9}, Case{"", 4, 8}, Case{"", 5, 8}, Case{"", 7, 7},
          Case{"effect Vulnerable 2 3 3\n", 3, 7}, Case{"effect Vulnerable 2 3 3\n", 1, 7}}) {
        SCOPED_TRACE(std::string(c.before) + "hit " + std::to_string(c.hit));
        const auto shown = showJson(std::string("put False King 3 3\n") + c.before + "effect Damage " +
                                    std::to_string(c.hit) + " 3 3\nshow\n");
        EXPECT_EQ(hpAt(shown, 3, 3), c.hpAfter);
        // He arrives with his own Regrowth.
        EXPECT_EQ(effectsAt(shown, 3, 3)["Regrowth"], 5);
    }
}

// Weak subtracts but stops at 1, so Weak 2 leaves a hit of 1 unchanged. Empower 2 then Weak 1
// gives 1 + 2 - 1 = 2 and hp 3; in the other order Weak has nothing to take, Empower makes the hit
// 3, and hp ends at 2.
TEST(ScenarioCombat, EmpowerAndWeakOnTheSourceChangeTheStrengthItApplies) {
    struct Case {
        const char* onSource;
        int damage;
        int hpAfter;
    };
    // An Obstacle (5 hp) hit by the Frog at (2,2); the Bishop at (-3,-3) puts Empower and Weak on
    // the Frog, so that they do not change each other.
    for (const Case& c : {Case{"", 1, 4}, Case{"effect Weak 2 2 2 -3 -3\n", 1, 4},
                          Case{"effect Weak 1 2 2 -3 -3\n", 3, 3}, Case{"effect Empower 2 2 2 -3 -3\n", 1, 2},
                          // Applied effects rewrite in the order they were first applied.
                          Case{"effect Empower 2 2 2 -3 -3\neffect Weak 1 2 2 -3 -3\n", 1, 3},
                          Case{"effect Weak 1 2 2 -3 -3\neffect Empower 2 2 2 -3 -3\n", 1, 2}}) {
        SCOPED_TRACE(std::string(c.onSource) + "damage " + std::to_string(c.damage));
        const auto shown = showJson(std::string("put Obstacle 0 2\nput Frog 2 2\nput Bishop -3 -3\n") + c.onSource +
                                    "effect Damage " + std::to_string(c.damage) + " 0 2 2 2\nshow\n");
        EXPECT_EQ(hpAt(shown, 0, 2), c.hpAfter);
    }
}

// Starting hit points are Duchess 2, Bishop 3, Frog 2 and Rook 4, so the three hp columns show who
// was hurt. Thorned alone costs the Duchess and the Frog 1 each; under Protected the Bishop pays 1
// and the other two stay whole.
TEST(ScenarioCombat, ProtectedRedirectsTheHitAndThenNoThornsAnswer) {
    // The carrier at (0,2), its protector the Bishop at (0,3), the attacker a Frog at (2,2).
    struct Case {
        const char* why;
        std::string carrier;
        std::string setup;
        int carrierHp;
        int protectorHp;
        int attackerHp;
        Effects carrierEffects;
    };
    const std::string thorned = "effect Thorned 1 0 2\n";
    const std::string protectedBy = "effect Protected 1 0 2 0 3\n";
    // Applying Protected before or after Thorned must give the same result, unlike Empower and
    // Weak. A redirected hit uses up one point of Protected, while Thorned keeps its strength.
    for (const Case& c : {
             Case{"thorned only", "Duchess", thorned, 1, 3, 1, {{"Thorned", 1}}},
             Case{"protected only", "Duchess", protectedBy, 2, 2, 2, {}},
             Case{"protected, then thorned", "Duchess", protectedBy + thorned, 2, 2, 2, {{"Thorned", 1}}},
             Case{"thorned, then protected", "Duchess", thorned + protectedBy, 2, 2, 2, {{"Thorned", 1}}},
             Case{"stronger protection wears down by one",
                  "Duchess",
                  "effect Protected 2 0 2 0 3\n",
                  2,
                  2,
                  2,
                  {{"Protected", 1}}},
             // The redirect replaces the hit, so the Rook's own Regrowth is lost with it.
             Case{"protected Rook", "Rook", protectedBy, 4, 2, 2, {}},
         }) {
        SCOPED_TRACE(c.why);
        const auto shown = showJson("put " + c.carrier + " 0 2\nput Bishop 0 3\nput Frog 2 2\n" + c.setup +
                                    "effect Damage 1 0 2 2 2\nshow\n");
        EXPECT_EQ(hpAt(shown, 0, 2), c.carrierHp);
        EXPECT_EQ(hpAt(shown, 0, 3), c.protectorHp);
        EXPECT_EQ(hpAt(shown, 2, 2), c.attackerHp);
        EXPECT_EQ(effectsAt(shown, 0, 2), c.carrierEffects);
    }
}

// The sourceless hit of 3 kills the Bishop outright. With the protector gone, the second hit is
// not diverted and takes the Duchess from 2 to 1.
TEST(ScenarioCombat, ADeadProtectorNoLongerTakesTheHit) {
    const auto shown = showJson(
        "put Duchess 0 2\nput Bishop 0 3\nput Frog 2 2\n"
        "effect Protected 1 0 2 0 3\n"
        "effect Damage 3 0 3\n"
        "effect Damage 1 0 2 2 2\nshow\n");
    EXPECT_TRUE(pieceAt(shown, 0, 3).is_null());
    EXPECT_EQ(hpAt(shown, 0, 2), 1);
}

TEST(ScenarioCombat, HitBacksProvokeNoFurtherHitBacks) {
    // A Bishop leeches a Duchess; both carry Thorned. The Duchess answers once, the Bishop does not
    // answer the answer, and the leech then heals the Bishop.
    const auto shown = showJson(
        "put Duchess 0 2\nput Bishop 0 3\n"
        "effect Thorned 1 0 2\neffect Thorned 1 0 3\n"
        "effect Leech 1 0 2 0 3\nshow\n");
    // If the Bishop answered the answer, the Duchess would fall from 1 to 0, so hp 1 shows that
    // the chain stopped.
    EXPECT_EQ(hpAt(shown, 0, 2), 1);
    EXPECT_EQ(hpAt(shown, 0, 3), 3);
    EXPECT_EQ(shown["round"]["damageTaken"], 2);
}

TEST(ScenarioCombat, ScoutSplashHitsAdjacentEnemiesUnlessTheHitIsReplaced) {
    // Target Lance at (2,2); enemies above and right of it, a player Rook on its left, nothing below.
    const std::string board =
        "put Scout -3 -3\n"
        "put Lance 2 2\n"
        "put Frog 2 1\n"
        "put Frog 3 2\n"
        "put Rook 1 2\n";
    struct Case {
        const char* why;
        std::string hit;
        int target;
        int neighbours;
    };
    // The Lance starts at 3 and the Frogs at 2. A plain Scout hit costs each of them 1. Vulnerable
    // replaces it with a hit of 2, which brings the Lance to 1 but does not splash.
    for (const Case& c : {
             Case{"scout hit", "effect Damage 1 2 2 -3 -3\n", 2, 1},
             Case{"vulnerable target", "effect Vulnerable 1 2 2\neffect Damage 1 2 2 -3 -3\n", 1, 2},
             Case{"another attacker", "effect Damage 1 2 2 2 1\n", 2, 2},
         }) {
        SCOPED_TRACE(c.why);
        const auto shown = showJson(board + c.hit + "show\n");
        EXPECT_EQ(hpAt(shown, 2, 2), c.target);
        EXPECT_EQ(hpAt(shown, 2, 1), c.neighbours);
        EXPECT_EQ(hpAt(shown, 3, 2), c.neighbours);
        EXPECT_EQ(hpAt(shown, 1, 2), 4);
        // A splash on the Rook would have left Regrowth behind, even without visible damage.
        EXPECT_EQ(effectsAt(shown, 1, 2).size(), 0u);
    }
}

// Poison stacks, 3 + 2 = 5, while Income 4 followed by 1 stays at 4. Curse 4 still leaves the
// Obstacle alive, and Regrowth and Poison sit side by side without cancelling.
TEST(ScenarioCombat, EffectsMergeByTheirKind) {
    struct Case {
        const char* effects;
        Effects result;
    };
    for (const Case& c : {Case{"effect Poison 3 -2 -2\neffect Poison 2 -2 -2\n", {{"Poison", 5}}},
                          Case{"effect Income 4 -2 -2\neffect Income 1 -2 -2\n", {{"Income", 4}}},
                          Case{"effect Curse 4 -2 -2\n", {{"Curse", 4}}},
                          Case{"effect Regrowth 1 -2 -2\neffect Poison 1 -2 -2\n", {{"Regrowth", 1}, {"Poison", 1}}}}) {
        SCOPED_TRACE(c.effects);
        EXPECT_EQ(effectsAt(showJson(std::string("put Obstacle -2 -2\n") + c.effects + "show\n"), -2, -2), c.result);
    }
}

TEST(ScenarioCombat, ACurseStackedToFiveKillsAtOnce) {
    const auto shown = showJson("put Obstacle -2 -2\neffect Curse 4 -2 -2\neffect Curse 1 -2 -2\nshow\n");
    EXPECT_TRUE(pieceAt(shown, -2, -2).is_null());
    EXPECT_EQ(shown["round"]["piecesLost"], 1);
}

TEST(ScenarioCombat, HealingStopsAtFullHitPoints) {
    struct Case {
        const char* board;  // one piece at (-2,-2)
        int hpAfterTurn;
        Effects effectsAfterTurn;
    };
    // Heal 5 on an Obstacle at 3 stops at 5 and leaves no effect. A Snake regains 1 by itself,
    // from 1 to 2, but a whole one stays at 3. A Rook at 2 uses up Regrowth 1 to reach 3.
    for (const Case& c : {
             Case{"put Obstacle -2 -2\neffect Damage 2 -2 -2\neffect Heal 5 -2 -2\n", 5, {}},
             Case{"put Snake -2 -2\neffect Damage 2 -2 -2\n", 2, {}},
             Case{"put Snake -2 -2\n", 3, {}},
             Case{"put Rook -2 -2\neffect Damage 2 -2 -2\n", 3, {}},
             // Every hit on a Rook adds its Regrowth; the stack heals 2, then 1.
             Case{"put Rook -2 -2\neffect Damage 1 -2 -2\neffect Damage 1 -2 -2\n", 4, {{"Regrowth", 1}}},
         }) {
        SCOPED_TRACE(c.board);
        const auto shown = showJson(std::string("turn-index 1\n") + c.board + "turn\nshow\n");
        EXPECT_EQ(hpAt(shown, -2, -2), c.hpAfterTurn);
        EXPECT_EQ(effectsAt(shown, -2, -2), c.effectsAfterTurn);
    }
}

TEST(ScenarioCombat, PoisonAndCurseTickAtEveryTurnStart) {
    // Poison 3 on one Obstacle (healed back to 5 after every turn), Curse 1 on another.
    const auto shown = shows(
        "turn-index 1\n"
        "put Obstacle -2 -2\neffect Poison 3 -2 -2\n"
        "put Obstacle -2 2\neffect Curse 1 -2 2\n"
        "turn\nshow\neffect Heal 5 -2 -2\n"
        "turn\nshow\neffect Heal 5 -2 -2\n"
        "turn\nshow\neffect Heal 5 -2 -2\n"
        "turn\nshow\n");
    ASSERT_EQ(shown.size(), 4u);
    struct Turn {
        int poisonedHp;
        Effects poisoned;
        Effects cursed;  // empty: dead
    };
    // A poison tick deals its current strength and then drops by 1: 5 - 3 = 2, healed to 5, then 5
    // - 2 = 3, until the fourth turn finds none left. Curse grows by 1 a turn and kills on
    // reaching 5.
    const std::vector<Turn> turns{
        {2, {{"Poison", 2}}, {{"Curse", 2}}},
        {3, {{"Poison", 1}}, {{"Curse", 3}}},
        {4, {}, {{"Curse", 4}}},
        {5, {}, {}},
    };
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE("after turn " + std::to_string(i + 1));
        EXPECT_EQ(hpAt(shown[i], -2, -2), turns[i].poisonedHp);
        EXPECT_EQ(effectsAt(shown[i], -2, -2), turns[i].poisoned);
        EXPECT_EQ(pieceAt(shown[i], -2, 2).is_null(), turns[i].cursed.empty());
        // In the last row the cursed tile is empty, so this relies on effectsAt giving an empty
        // map when no piece is there.
        EXPECT_EQ(effectsAt(shown[i], -2, 2), turns[i].cursed);
    }
}

TEST(ScenarioCombat, ADyingTentaclePoisonsTheEnemiesAroundIt) {
    const std::string board =
        "put Tentacle 0 2\n"
        "put Frog 0 3\n"   // beside it
        "put Frog 1 3\n"   // diagonal, already poisoned
        "put Frog 0 4\n"   // two tiles away
        "put Rook -1 2\n"  // a player piece beside it
        "effect Poison 1 1 3\n";
    // The Curse 1 it arrives with is why adding 4 is enough for the second death below.
    EXPECT_EQ(effectsAt(showJson(board + "show\n"), 0, 2), (Effects{{"Curse", 1}}));
    // Struck down, or worn out by its own Curse reaching 5.
    for (const char* death : {"effect Damage 1 0 2\n", "effect Curse 4 0 2\n"}) {
        SCOPED_TRACE(death);
        const auto shown = showJson(board + death + "show\n");
        EXPECT_TRUE(pieceAt(shown, 0, 2).is_null());
        EXPECT_EQ(effectsAt(shown, 0, 3), (Effects{{"Poison", 2}}));
        EXPECT_EQ(effectsAt(shown, 1, 3), (Effects{{"Poison", 3}}));
        EXPECT_EQ(effectsAt(shown, 0, 4), Effects{});
        EXPECT_EQ(effectsAt(shown, -1, 2), Effects{});
    }
}

TEST(ScenarioCombat, ATentacleKilledByAnEnemyPoisonsItsKiller) {
    // The Tentacle strikes the Frog first (player pieces act first); the Frog, with a target in
    // reach, strikes back instead of moving and takes the Tentacle's dying poison.
    const auto shown = showJson("turn-index 1\nput Tentacle 0 2\nput Frog 1 3\nturn\nshow\n");
    EXPECT_TRUE(pieceAt(shown, 0, 2).is_null());
    // The strike takes the Frog from 2 to 1. The poison arrives later in the same turn and ticks
    // at a turn start, so it has cost no hp yet.
    EXPECT_EQ(hpAt(shown, 1, 3), 1);
    EXPECT_EQ(effectsAt(shown, 1, 3), (Effects{{"Poison", 2}}));
    EXPECT_EQ(shown["round"]["piecesLost"], 1);
}

TEST(ScenarioCombat, AShellKillLeavesATentacleThatActsInTheSameTurn) {
    // The Shell at (-2,-2) kills the Frog two tiles to its right; the Tentacle that takes the
    // Frog's tile strikes the Lance diagonal to it before the Lance walks towards the King.
    const auto shown = showJson(
        "turn-index 1\n"
        "put Shell -2 -2\n"
        "put Frog 0 -2\n"
        "put Lance 1 -3\n"
        "turn\n"
        "show\n");
    // The new Tentacle must join the player block, behind the Shell and ahead of the Lance. At the
    // end of the queue it would act after the Lance had moved.
    EXPECT_EQ(queueOf(shown), (std::vector<std::string>{"King 0,0", "Shell -2,-2", "Tentacle 0,-2", "Lance 1,-1"}));
    EXPECT_EQ(effectsAt(shown, 0, -2), (Effects{{"Curse", 1}}));
    EXPECT_EQ(hpAt(shown, 1, -1), 2);
    EXPECT_EQ(shown["pawns"], 3 + 2 + 3);
    EXPECT_EQ(shown["round"]["piecesKilled"], 1);
}

TEST(ScenarioCombat, AKillWithoutAKillerSummonsNoTentacle) {
    // The Shell's own Poison kills the Frog at the turn start, but Poison damage has no source.
    const auto shown = showJson(
        "turn-index 1\n"
        "pawns 0\n"
        "put Shell -3 -3\n"
        "put Frog 2 -3\n"
        "effect Poison 2 2 -3 -3 -3\n"
        "turn\n"
        "show\n");
    // The Shell is named as source when the Poison is applied, yet no Tentacle may appear. Poison
    // 2 equals the Frog's hit points, so the first tick kills it; its bounty is still paid.
    EXPECT_EQ(boardOf(shown), (std::vector<std::string>{"King 0,0", "Shell -3,-3"}));
    EXPECT_EQ(shown["pawns"], 2 + 3);
}

TEST(ScenarioCombat, MoatAndWallLeaveObstaclesOnTheFreeTilesOfTheirLine) {
    struct Case {
        const char* blocker;
        const char* spell;
        const char* at;
        std::vector<std::string> board;
    };
    // Moat fills a row and Wall a column, three tiles centred on the target. The ends come first
    // and the centre last, and an occupied end is skipped with its piece left in place.
    for (const Case& c : {
             Case{"", "Moat", "0 1", {"King 0,0", "Obstacle -1,1", "Obstacle 1,1", "Obstacle 0,1"}},
             Case{"put Rook -1 1\n", "Moat", "0 1", {"King 0,0", "Rook -1,1", "Obstacle 1,1", "Obstacle 0,1"}},
             Case{"put Rook 1 -1\n", "Wall", "1 0", {"King 0,0", "Rook 1,-1", "Obstacle 1,1", "Obstacle 1,0"}},
         }) {
        SCOPED_TRACE(std::string(c.blocker) + c.spell);
        const auto shown =
            showJson(std::string(c.blocker) + "shop 0 " + c.spell + "\npawns 3\nbuy 0 " + c.at + "\nshow\n");
        EXPECT_EQ(boardOf(shown), c.board);
        EXPECT_EQ(queueOf(shown), c.board);
        EXPECT_EQ(shown["pawns"], 0);
        for (const auto& piece : shown["board"]["pieces"]) {
            if (piece["name"] == "Obstacle") {
                EXPECT_EQ(piece["hp"], 5);
            }
        }
    }
}

}  // namespace
}  // namespace vorrald
