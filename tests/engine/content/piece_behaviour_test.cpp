/*
 * Checks how single piece kinds change or extend events. Most tests hand one event straight to a
 * piece's kind and look at the post events it attaches, so nothing else can interfere; a few place
 * pieces on the fixture's board and resolve the whole event tree, to show how kinds and effects
 * combine. Helpers flatten the attached events into plain structs, so that kind, pieces, tiles and
 * strengths are compared in one expectation. The comparisons are between vectors, so the order in
 * which a kind attaches its events is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/effects.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "support/resolution_fixture.h"

namespace vorrald {
namespace {

using testing::as;

// Resolves an event through a piece's kind alone, with the piece as context.
EventPtr resolveBy(const BoardPiecePtr& piece, EventPtr event) {
    const PiecePtr self = piece;
    // The result may be the event passed in or a new one in its place, so callers read the post
    // events from what is returned, not from what they built.
    return piece->data->resolveEvent(event, self);
}

// Tests pass both the piece under test and some other piece here, because a kind should react to
// its own arrival and ignore everyone else's.
EventPtr arrival(const BoardPiecePtr& piece) { return std::make_shared<InstantBoardPieceEvent>(piece); }

// What an AddEffectEvent says, comparable in one expectation.
struct Applied {
    // Compared by address, so the expectations rely on kind<T>() referring to the same object at
    // each call.
    const EffectData* kind;
    PiecePtr source;
    PiecePtr target;
    int strength;
    friend bool operator==(const Applied&, const Applied&) = default;
};

// Keeps the order of the events. A foreign event is reported by name and skipped instead of ending
// the test: the fatal ASSERT macros cannot be used in a function that returns a value, and the
// caller's comparison still runs on the rest.
std::vector<Applied> appliedEffects(const std::vector<EventPtr>& events) {
    std::vector<Applied> out;
    for (const auto& event : events) {
        auto add = as<AddEffectEvent>(event);
        if (!add) {
            ADD_FAILURE() << "not an AddEffectEvent: " << event->kindName();
            continue;
        }
        out.push_back({add->effectData, add->source, add->target, add->strength});
    }
    return out;
}

// What an AddEffectAtCoordEvent says.
struct AtCoord {
    const EffectData* kind;
    Coord coord;
    int strength;
    // The two flags say whose pieces on the tile are affected; a spell meant for the player's own
    // side has {true, false}, the Tentacle's poison {false, true}.
    bool players;
    bool enemies;
    friend bool operator==(const AtCoord&, const AtCoord&) = default;
};

class PieceBehaviour : public testing::ResolutionFixture {
protected:
    BoardPiecePtr king = state.board.kingPiece();
    // The usual victim or attacker. The tiles expected around a hit on it are worked out from {3,
    // 3}, so moving it means changing those lists too.
    BoardPiecePtr frog = place(kind<EnemyFrogPieceData>(), {3, 3});
};

struct FamilyRank {
    const PieceData* kind;
    int first;
    // Used by the Grain family alone, which applies two effects; the other families leave it at 0
    // and never read it.
    int second = 0;
};

TEST_F(PieceBehaviour, GrainFamilyTakesIncomeAndVaultOnArrival) {
    for (const FamilyRank& rank :
         {FamilyRank{&kind<PlayerGrain1PieceData>(), 1, 8}, FamilyRank{&kind<PlayerGrain2PieceData>(), 2, 16},
          FamilyRank{&kind<PlayerGrain3PieceData>(), 4, 32}}) {
        SCOPED_TRACE(rank.kind->name);
        // Created without being placed on the board, which is enough where only the kind is asked
        // to resolve.
        auto grain = BoardPiece::create(*rank.kind, {1, 1});
        EXPECT_EQ(appliedEffects(resolveBy(grain, arrival(grain))->postEvents()),
                  (std::vector<Applied>{{&kind<IncomeEffectData>(), grain, grain, rank.first},
                                        {&kind<VaultEffectData>(), grain, grain, rank.second}}));
        // Same kind and context, but the arriving piece is the king: the Grain must compare the
        // event's piece with itself before attaching anything.
        EXPECT_TRUE(resolveBy(grain, arrival(king))->postEvents().empty());
    }
}

TEST_F(PieceBehaviour, SpellsApplyTheirPatternToPlayerPiecesAndLeave) {
    struct SpellCase {
        const PieceData* kind;
        std::vector<AtCoord> expected;
    };
    // The patterns below are the four orthogonal neighbours of {1, 1}. The Lasso treats all four
    // alike, while the Tornado hastens {1, 0} and {1, 2}, which share its first coordinate, and
    // slows {0, 1} and {2, 1}, which share its second.
    const Coord c{1, 1};
    const auto& recall = kind<RecallEffectData>();
    const auto& haste = kind<InstantHasteEffectData>();
    const auto& slowness = kind<InstantSlownessEffectData>();
    const std::vector<SpellCase> cases{{&kind<PlayerLassoPieceData>(),
                                        {{&recall, {1, 0}, 1, true, false},
                                         {&recall, {1, 2}, 1, true, false},
                                         {&recall, {0, 1}, 1, true, false},
                                         {&recall, {2, 1}, 1, true, false}}},
                                       {&kind<PlayerTornadoPieceData>(),
                                        {{&haste, {1, 0}, 2, true, false},
                                         {&haste, {1, 2}, 2, true, false},
                                         {&slowness, {0, 1}, 2, true, false},
                                         {&slowness, {2, 1}, 2, true, false}}}};
    for (const auto& spellCase : cases) {
        SCOPED_TRACE(spellCase.kind->name);
        auto spell = BoardPiece::create(*spellCase.kind, c);
        const auto posts = resolveBy(spell, arrival(spell))->postEvents();
        // Four effects and one removal. Being fatal, the check also keeps the indexing below
        // within the vector.
        ASSERT_EQ(posts.size(), 5u);
        std::vector<AtCoord> applied;
        for (std::size_t i = 0; i < 4; ++i) {
            auto at = as<AddEffectAtCoordEvent>(posts[i]);
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(at->source, spell);
            applied.push_back(
                {at->effectData, at->coord, at->strength, at->affectsPlayerPieces, at->affectsEnemyPieces});
        }
        EXPECT_EQ(applied, spellCase.expected);
        // The removal has to be the last of the five, after all the effects that name the spell as
        // their source.
        auto leaves = as<BoardRemovePieceEvent>(posts[4]);
        ASSERT_NE(leaves, nullptr);
        EXPECT_EQ(leaves->piece, spell);
    }
}

TEST_F(PieceBehaviour, MoatAndWallBecomeALineOfObstacles) {
    struct LineCase {
        const PieceData* kind;
        Coord firstEnd, secondEnd;
    };
    // With the centre at {2, -1} the Moat reaches along the first coordinate to {1, -1} and {3,
    // -1}, the Wall along the second to {2, -2} and {2, 0}.
    const Coord c{2, -1};
    for (const LineCase& line : {LineCase{&kind<PlayerMoatPieceData>(), {1, -1}, {3, -1}},
                                 LineCase{&kind<PlayerWallPieceData>(), {2, -2}, {2, 0}}}) {
        SCOPED_TRACE(line.kind->name);
        auto piece = BoardPiece::create(*line.kind, c);
        const auto posts = resolveBy(piece, arrival(piece))->postEvents();
        ASSERT_EQ(posts.size(), 4u);
        // The removal sits between the end obstacles and the centre one, so the piece gives up its
        // tile before an obstacle is added there.
        auto removed = as<BoardRemovePieceEvent>(posts[2]);
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(removed->piece, piece);
        std::vector<Coord> obstacles;
        // Index 2 is the removal checked above. The centre obstacle comes last, which is why c
        // closes the expected list.
        for (std::size_t i : {0u, 1u, 3u}) {
            auto added = as<BoardAddPieceEvent>(posts[i]);
            ASSERT_NE(added, nullptr);
            EXPECT_TRUE(added->piece->data->is<PlayerObstaclePieceData>());
            EXPECT_EQ(added->piece->hp, 5);
            obstacles.push_back(added->piece->coord());
        }
        EXPECT_EQ(obstacles, (std::vector<Coord>{line.firstEnd, line.secondEnd, c}));
    }
}

TEST_F(PieceBehaviour, TentacleCursesItselfOnArrivalAndPoisonsEnemiesOnDeath) {
    auto tentacle = place(kind<PlayerTentaclePieceData>(), {-2, 2});
    EXPECT_EQ(appliedEffects(resolveBy(tentacle, arrival(tentacle))->postEvents()),
              (std::vector<Applied>{{&kind<CurseEffectData>(), tentacle, tentacle, 1}}));
    EXPECT_TRUE(resolveBy(tentacle, arrival(frog))->postEvents().empty());

    // Killed by an enemy or by its own curse alike: the killer does not matter.
    const auto posts = resolveBy(tentacle, std::make_shared<KillPieceEvent>(frog, tentacle))->postEvents();
    // Unlike appliedEffects, this collects by tile, and an event of another kind ends the test at
    // once.
    std::vector<AtCoord> poisoned;
    for (const auto& post : posts) {
        auto at = as<AddEffectAtCoordEvent>(post);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->source, tentacle);
        poisoned.push_back({at->effectData, at->coord, at->strength, at->affectsPlayerPieces, at->affectsEnemyPieces});
    }
    std::vector<AtCoord> expected;
    // All eight neighbours, diagonals included, in the order the kind attaches them; the first,
    // {0, -1}, gives the tile {-2, 1}. Reordering the offsets breaks the comparison even though
    // the same tiles are poisoned.
    for (Coord offset :
         {Coord{0, -1}, Coord{0, 1}, Coord{-1, 0}, Coord{1, 0}, Coord{1, -1}, Coord{-1, -1}, Coord{1, 1}, Coord{-1, 1}})
        expected.push_back({&kind<PoisonEffectData>(), Coord{-2, 2} + offset, 2, false, true});
    EXPECT_EQ(poisoned, expected);

    // Here the Tentacle is the killer and the frog the victim, so its death reaction must stay
    // quiet.
    EXPECT_TRUE(resolveBy(tentacle, std::make_shared<KillPieceEvent>(tentacle, frog))->postEvents().empty());
    // A piece already marked dead reacts to nothing, not even its own arrival or death. The poison
    // therefore depends on the kill being resolved while the Tentacle is still alive.
    tentacle->alive = false;
    EXPECT_TRUE(resolveBy(tentacle, arrival(tentacle))->postEvents().empty());
    EXPECT_TRUE(resolveBy(tentacle, std::make_shared<KillPieceEvent>(frog, tentacle))->postEvents().empty());
}

TEST_F(PieceBehaviour, ShellFamilyKillsLeaveATentacleOnTheVictimsTile) {
    const std::vector<const PieceData*> shells{&kind<PlayerShell1PieceData>(), &kind<PlayerShell2PieceData>(),
                                               &kind<PlayerShell3PieceData>()};
    for (const PieceData* shellKind : shells) {
        SCOPED_TRACE(shellKind->name);
        auto shell = BoardPiece::create(*shellKind, {3, 1});
        const auto posts = resolveBy(shell, std::make_shared<KillPieceEvent>(shell, frog))->postEvents();
        ASSERT_EQ(posts.size(), 1u);
        auto added = as<BoardAddPieceEvent>(posts[0]);
        ASSERT_NE(added, nullptr);
        EXPECT_TRUE(added->piece->data->is<PlayerTentaclePieceData>());
        EXPECT_EQ(added->piece->coord(), frog->coord());

        // No killer of its own, or a victim off the board: nothing.
        EXPECT_TRUE(resolveBy(shell, std::make_shared<KillPieceEvent>(nullptr, frog))->postEvents().empty());
        EXPECT_TRUE(resolveBy(shell, std::make_shared<KillPieceEvent>(king, frog))->postEvents().empty());
        // The shell is the killer this time, so only the victim's lack of a board tile can explain
        // the empty result.
        auto stored = InventoryPiece::create(kind<PlayerRook1PieceData>(), 0);
        EXPECT_TRUE(resolveBy(shell, std::make_shared<KillPieceEvent>(shell, stored))->postEvents().empty());
    }
}

TEST_F(PieceBehaviour, ScoutFamilyHitsSplashOntoTheFourTilesAroundTheTarget) {
    for (const FamilyRank& rank :
         {FamilyRank{&kind<PlayerScout1PieceData>(), 1}, FamilyRank{&kind<PlayerScout2PieceData>(), 2},
          FamilyRank{&kind<PlayerScout3PieceData>(), 3}}) {
        SCOPED_TRACE(rank.kind->name);
        auto scout = BoardPiece::create(*rank.kind, {3, 0});
        // The hit of 4 differs from every rank's splash of 1, 2 or 3, which shows that the splash
        // depends on the rank and not on the damage dealt.
        const auto posts = resolveBy(scout, std::make_shared<DamagePieceEvent>(scout, frog, 4))->postEvents();
        std::vector<std::pair<Coord, int>> splash;
        for (const auto& post : posts) {
            auto at = as<DamagePieceAtCoordEvent>(post);
            ASSERT_NE(at, nullptr);
            splash.emplace_back(at->coord, at->amount);
        }
        // The tiles surround the target at {3, 3}, not the scout at {3, 0}, and the target's own
        // tile is not among them.
        EXPECT_EQ(splash, (std::vector<std::pair<Coord, int>>{
                              {{3, 2}, rank.first}, {{3, 4}, rank.first}, {{2, 3}, rank.first}, {{4, 3}, rank.first}}));

        // Same target, but the king strikes, so the scout has no part in the hit.
        EXPECT_TRUE(resolveBy(scout, std::make_shared<DamagePieceEvent>(king, frog, 4))->postEvents().empty());
        scout->alive = false;
        EXPECT_TRUE(resolveBy(scout, std::make_shared<DamagePieceEvent>(scout, frog, 4))->postEvents().empty());
    }
}

// The splash hangs on the hit; a Vulnerable target rebuilds the hit and the splash is gone.
TEST_F(PieceBehaviour, ScoutSplashIsLostWhenVulnerableRebuildsTheHit) {
    auto scout = place(kind<PlayerScout1PieceData>(), {3, 1});
    // The arguments are the effect, who applies it, who bears it and its strength.
    apply(kind<VulnerableEffectData>(), scout, frog, 1);
    const auto tree = resolve(std::make_shared<DamagePieceEvent>(scout, frog, 2));
    auto hit = as<DamagePieceEvent>(tree);
    ASSERT_NE(hit, nullptr);
    // The hit of 2 plus Vulnerable 1.
    EXPECT_EQ(hit->amount, 3);
    EXPECT_TRUE(hit->postEvents().empty());
}

TEST_F(PieceBehaviour, RookFamilyRegrowsWhenDamageIsAimedAtIt) {
    for (const FamilyRank& rank :
         {FamilyRank{&kind<PlayerRook1PieceData>(), 1}, FamilyRank{&kind<PlayerRook2PieceData>(), 2},
          FamilyRank{&kind<PlayerRook3PieceData>(), 3}}) {
        SCOPED_TRACE(rank.kind->name);
        auto rook = BoardPiece::create(*rank.kind, {1, 0});
        // The Regrowth is attached while the hit is being resolved, before any damage is done, and
        // its strength follows the rank instead of the damage of 2.
        EXPECT_EQ(appliedEffects(resolveBy(rook, std::make_shared<DamagePieceEvent>(frog, rook, 2))->postEvents()),
                  (std::vector<Applied>{{&kind<RegrowthEffectData>(), rook, rook, rank.first}}));
        EXPECT_TRUE(resolveBy(rook, std::make_shared<DamagePieceEvent>(rook, frog, 2))->postEvents().empty());
    }
}

// A Protected on the Rook replaces the hit, and the Regrowth attached to it goes with it.
TEST_F(PieceBehaviour, RookGainsNoRegrowthFromAHitItsProtectorTakes) {
    auto rook = place(kind<PlayerRook1PieceData>(), {1, 0});
    auto minstrel = place(kind<PlayerMinstrel1PieceData>(), {1, 1});
    // The Minstrel is the source of the effect and the Rook its bearer; the hit is then sent to
    // the source.
    apply(kind<ProtectedEffectData>(), minstrel, rook, 1);
    const auto tree = resolve(std::make_shared<DamagePieceEvent>(frog, rook, 2));
    // Searches the whole resolved tree, so Regrowth left hanging on any nested event would be
    // found too.
    EXPECT_TRUE(allOf<AddEffectEvent>(tree).empty());
    const auto hits = allOf<DamagePieceEvent>(tree);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->target, minstrel);
}

TEST_F(PieceBehaviour, SnakeFamilyHealsItselfAtEveryTurnStart) {
    for (const FamilyRank& rank :
         {FamilyRank{&kind<PlayerSnake1PieceData>(), 1}, FamilyRank{&kind<PlayerSnake2PieceData>(), 2},
          FamilyRank{&kind<PlayerSnake3PieceData>(), 3}}) {
        SCOPED_TRACE(rank.kind->name);
        auto snake = BoardPiece::create(*rank.kind, {-1, 0});
        EXPECT_EQ(appliedEffects(resolveBy(snake, std::make_shared<BeginTurnEvent>())->postEvents()),
                  (std::vector<Applied>{{&kind<InstantHealEffectData>(), snake, snake, rank.first}}));
        // BeginTurnEvent names no piece, so there is no target to compare and being alive is what
        // decides whether the Snake heals.
        snake->alive = false;
        EXPECT_TRUE(resolveBy(snake, std::make_shared<BeginTurnEvent>())->postEvents().empty());
    }
}

// The heal is an effect the Snake applies, so its own Empower raises it.
TEST_F(PieceBehaviour, EmpoweredSnakeHealsMore) {
    auto snake = place(kind<PlayerSnake1PieceData>(), {-1, 0});
    apply(kind<EmpowerEffectData>(), king, snake, 2);
    const auto heals = allOf<AddEffectEvent>(resolve(std::make_shared<BeginTurnEvent>()));
    ASSERT_EQ(heals.size(), 1u);
    // The rank's heal of 1 plus Empower 2.
    EXPECT_EQ(heals[0]->strength, 3);
}

TEST_F(PieceBehaviour, FalseKingArrivesWithRegrowthAndHalvesEveryHit) {
    auto boss = place(kind<EnemyBossPieceData>(), {-3, 0});
    EXPECT_EQ(appliedEffects(resolveBy(boss, arrival(boss))->postEvents()),
              (std::vector<Applied>{{&kind<RegrowthEffectData>(), boss, boss, 5}}));

    // Halving rounds down, 5 to 2 and 7 to 3, but never below 1: a hit of 1 stays 1 instead of
    // becoming 0.
    for (const auto& [amount, halved] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {5, 2}, {7, 3}}) {
        SCOPED_TRACE(amount);
        const auto hit = std::make_shared<DamagePieceEvent>(king, boss, amount);
        auto taken = as<DamagePieceEvent>(resolveBy(boss, hit));
        // The halved hit is a new event, not the old one with its amount changed, so the source,
        // target and options have to be carried over; the checks below cover each.
        ASSERT_NE(taken, hit);
        EXPECT_EQ(taken->amount, halved);
        EXPECT_EQ(taken->source, king);
        EXPECT_EQ(taken->target, boss);
        EXPECT_TRUE(taken->allowsRedirect);
        EXPECT_FALSE(taken->isHitBack);
    }
    const auto elsewhere = std::make_shared<DamagePieceEvent>(boss, king, 4);
    // A hit on someone else comes back as the very same event, even when the boss is the one
    // striking.
    EXPECT_EQ(resolveBy(boss, elsewhere), elsewhere);
}

// His kind resolves before any effect: a hit of 3 is halved to 1, then Vulnerable 2 makes it 3.
TEST_F(PieceBehaviour, VulnerableAddsAfterTheFalseKingHalves) {
    auto boss = place(kind<EnemyBossPieceData>(), {-3, 0});
    apply(kind<VulnerableEffectData>(), king, boss, 2);
    auto hit = as<DamagePieceEvent>(resolve(std::make_shared<DamagePieceEvent>(king, boss, 3)));
    ASSERT_NE(hit, nullptr);
    // The opposite order would give (3 + 2) / 2 = 2, so the result of 3 tells the two orders
    // apart.
    EXPECT_EQ(hit->amount, 3);
}

}  // namespace
}  // namespace vorrald
