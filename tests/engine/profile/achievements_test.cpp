/*
 * Follows achievements from the catalogue, through the counting of one round's events, to the
 * progress a player keeps. Events are gathered into a RoundTally, each achievement turns that
 * tally into a number through progressFrom, and the provider adds the number to the stored
 * progress, capped at the target. The tally belongs to one round and is cleared before the next,
 * while progress stays. The provider also tracks which achievements are newly completed and tells
 * its listeners about changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/achievement_data_service.h"
#include "content/achievements.h"
#include "content/enemy_pieces.h"
#include "content/player_family_pieces.h"
#include "content/player_special_pieces.h"
#include "events/events.h"
#include "model/piece.h"
#include "profile/achievements_provider.h"

namespace vorrald {
namespace {

// Builds a round's event list as the round controller records it.
class RoundEvents {
public:
    // One king, one squire and one enemy frog serve as sources and targets. Sides matter more than
    // values here, since the tally separates damage dealt from damage taken by looking at them.
    const BoardPiecePtr king = BoardPiece::create(kind<PlayerKingPieceData>(), {0, 0});
    const BoardPiecePtr squire = BoardPiece::create(kind<PlayerSquire1PieceData>(), {1, 0});
    const BoardPiecePtr frog = BoardPiece::create(kind<EnemyFrogPieceData>(), {2, 0});

    std::vector<EventPtr> events;

    // Calls the maker once per repetition, so each entry is an event object of its own and not one
    // pointer pushed several times. Returning the builder lets calls be chained in the order the
    // events happened.
    RoundEvents& add(int times, const std::function<EventPtr()>& make) {
        for (int i = 0; i < times; ++i) events.push_back(make());
        return *this;
    }
    RoundEvents& turnsEnded(int n) {
        return add(n, [] { return std::make_shared<EndTurnEvent>(); });
    }
    RoundEvents& kills(int n, PiecePtr killer, PiecePtr victim) {
        // Capturing the parameters by reference is sound because add runs the lambda before it
        // returns and does not store it.
        return add(n, [&] { return std::make_shared<KillPieceEvent>(killer, victim); });
    }
    RoundEvents& spent(int amount) {
        return add(1, [&] { return std::make_shared<SpendPawnsEvent>(amount); });
    }
    RoundEvents& lost() {
        return add(1, [] { return std::make_shared<GameLoseEvent>(); });
    }
    RoundEvents& won() {
        return add(1, [] { return std::make_shared<GameWinEvent>(); });
    }
};

// Plays a round through the holder as the game meta state does: cleared and marks dropped at the
// start, every event recorded, progress counted at the end.
void playRound(AchievementsProvider& holder, const RoundEvents& round) {
    // The old tally has to go before new events are added, or the last round would be counted
    // twice. Marks are dropped before progress is updated, so those set by this round are still
    // there for the caller to check.
    holder.clearRoundGameEvents();
    holder.markAllAchievementsAsSeen();
    for (const auto& event : round.events) holder.addRoundGameEvent(event);
    holder.updateRoundAchievementsProgress();
}

// Returns a reference into the provider's own list, so the provider must outlive it. An unknown
// name throws, which makes a misspelt name fail the test instead of reading as no progress.
const Achievement& find(const AchievementsProvider& holder, const std::string& name) {
    for (const auto& achievement : holder.achievements().achievements)
        if (achievement.data->name == name) return achievement;
    throw std::invalid_argument("no achievement " + name);
}

TEST(AchievementCatalogue, ListsTheNineteenInOrderWithTheirTextsTargetsAndIcons) {
    struct Entry {
        std::string name;
        std::string badge;
        int target;
        char32_t icon;
    };
    // Badge and target agree except in two places. The loss has no badge, and the three king
    // entries show 2, 5 and 20 kills but have a target of 1, because they count rounds in which
    // that many kills were reached, not the kills themselves.
    const std::vector<Entry> expected{
        {"Get up again", "", 1, 0xF728},
        {"Novice", "1", 1, 0xF091},
        {"Master", "3", 3, 0xF091},
        {"Grandmaster", "10", 10, 0xF091},
        {"Survivalist", "20", 20, 0xF6BB},
        {"Here to stay", "100", 100, 0xF6BB},
        {"Call me Quarvel", "1000", 1000, 0xF6BB},
        {"Peashooter", "300", 300, 0xE4DC},
        {"Hand cannon", "1000", 1000, 0xE4DC},
        {"Body cannon", "5000", 5000, 0xE4DC},
        {"Local brawler", "100", 100, 0xF255},
        {"Strongman", "300", 300, 0xF255},
        {"Brawnhold", "1000", 1000, 0xF255},
        {"Hunter king", "2", 1, 0xF521},
        {"Warrior king", "5", 1, 0xF521},
        {"Warmonger king", "20", 1, 0xF521},
        {"Just spare change", "100", 100, 0xF443},
        {"Deep pockets", "500", 500, 0xF443},
        {"Use my credit", "2500", 2500, 0xF443},
    };
    const auto& catalogue = AchievementDataService::instance().achievements;
    // Stops the test on a size mismatch, since the loop below indexes both lists.
    ASSERT_EQ(catalogue.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(catalogue[i]->name, expected[i].name);
        EXPECT_EQ(catalogue[i]->badgeText, expected[i].badge);
        EXPECT_EQ(catalogue[i]->target, expected[i].target);
        EXPECT_EQ(catalogue[i]->icon, (Glyph{IconSet::solid, expected[i].icon}));
        // Each description emphasises its one number, the badge's number (1 for the loss).
        int emphasised = 0;
        // A description is a list of variants, and this count looks at text spans alone; a piece
        // chip fails the get_if and is passed over.
        for (const auto& span : catalogue[i]->description)
            if (const auto* t = std::get_if<TextSpanData>(&span); t && t->emphasized) {
                ++emphasised;
                EXPECT_EQ(t->text, expected[i].badge.empty() ? "1" : expected[i].badge);
            }
        EXPECT_EQ(emphasised, 1);
    }
}

TEST(AchievementCatalogue, DescriptionsReadAsWordsWithTheKingAsAPieceChip) {
    const auto textOf = [](const SpanData& span) {
        if (const auto* t = std::get_if<TextSpanData>(&span)) return t->text;
        if (const auto* p = std::get_if<PieceSpanData>(&span)) return "[" + p->piece->name + "]";
        // A span of another type becomes a question mark, so it would show up in the comparison
        // and not vanish.
        return std::string("?");
    };
    const auto words = [&](const AchievementData& data) {
        std::vector<std::string> out;
        for (const auto& span : data.description) out.push_back(textOf(span));
        return out;
    };
    EXPECT_EQ(words(kind<Lose1AchievementData>()), (std::vector<std::string>{"Lose", "1", "round"}));
    EXPECT_EQ(words(kind<Win1AchievementData>()), (std::vector<std::string>{"Win", "1", "round"}));
    EXPECT_EQ(words(kind<Win3AchievementData>()), (std::vector<std::string>{"Win", "3", "rounds"}));
    EXPECT_EQ(words(kind<Deal300DamageAchievementData>()),
              (std::vector<std::string>{"Deal a total of", "300", "damage to enemy pieces"}));
    EXPECT_EQ(words(kind<KingKill5AchievementData>()),
              (std::vector<std::string>{"Kill", "5", "enemy pieces with the", "[King]", "in one round"}));
    // Index 3 is the chip after "Kill", "5" and "enemy pieces with the"; std::get throws if a
    // different span sits there. Comparing addresses shows that the chip points at the shared king
    // kind and not at a copy.
    const auto& kingChip = std::get<PieceSpanData>(kind<KingKill5AchievementData>().description[3]);
    EXPECT_EQ(kingChip.piece, &kind<PlayerKingPieceData>());
}

TEST(AchievementCatalogue, LooksUpByExactNameAndComparesByKindAndName) {
    const auto& service = AchievementDataService::instance();
    EXPECT_EQ(&service.getAchievementData("Master"), &kind<Win3AchievementData>());
    // The lookup is case-sensitive, and a miss throws rather than returning a default.
    EXPECT_THROW(service.getAchievementData("master"), std::invalid_argument);
    EXPECT_THROW(service.getAchievementData("Conqueror"), std::invalid_argument);

    EXPECT_EQ(kind<Win1AchievementData>(), kind<Win1AchievementData>());
    EXPECT_NE(kind<Win1AchievementData>(), kind<Win3AchievementData>());
    // Hashing the name keeps the hash in line with equality, which also looks at the name: equal
    // achievements get equal hashes.
    EXPECT_EQ(AchievementDataHash{}(kind<Win3AchievementData>()), std::hash<std::string>{}("Master"));
    EXPECT_EQ(kind<Win3AchievementData>().buildGraphic(), (AchievementGraphic{Glyph{IconSet::solid, 0xF091}, {}}));
    EXPECT_EQ(kind<Win3AchievementData>().buildGraphic(Argb{0xFFFFD700}).color, Argb{0xFFFFD700});
}

TEST(RoundTally, CountsOnlyTheEventsThatConcernTheAchievements) {
    RoundEvents round;
    // Adds one damage event to the round in call order; a null source is passed on as it is.
    const auto damage = [&](PiecePtr source, PiecePtr target, int amount) {
        round.add(1, [&] { return std::make_shared<DamagePieceEvent>(source, target, amount); });
    };
    // The first three hits land on the enemy frog and make 4 + 2 + 1 = 7. The two after them land
    // on the player's own pieces and add nothing.
    damage(round.squire, round.frog, 4);
    damage(nullptr, round.frog, 2);     // poison has no source: still dealt
    damage(round.frog, round.frog, 1);  // enemy fire on an enemy: still dealt
    damage(round.frog, round.king, 5);  // taken, not dealt
    damage(round.frog, round.squire, 3);
    // Frog deaths count whoever caused them: 2 by the king, 1 by the squire and 1 without a killer
    // make 4, and the separately recorded kill below makes 5. The king's share is 2 + 1 = 3.
    round.kills(2, round.king, round.frog)
        .kills(1, round.squire, round.frog)
        .kills(1, nullptr, round.frog)
        .kills(1, round.frog, round.squire)  // a loss, not a kill
        .kills(1, round.king, round.squire)  // the King's victim is his own: not counted
        .turnsEnded(3)
        .spent(3)
        .spent(7)
        .add(1, [] { return std::make_shared<GainPawnsEvent>(50); });
    // A kill recorded with its pre-event: the sub-event is in the list on its own, so the tally must
    // not reach into the tree and count it twice.
    auto kill = std::make_shared<KillPieceEvent>(round.king, round.frog);
    auto nested = std::make_shared<SpendPawnsEvent>(4);
    // This inner kill hangs on the tree but is never pushed to the list. Counting it would give 6
    // enemies killed and 4 by the king.
    kill->addPreEvent(std::make_shared<KillPieceEvent>(round.king, round.frog));  // never applied
    // The spending event is attached here and also pushed to the list below. Read once, it gives 3
    // + 7 + 4 = 14 pawns; walking the tree as well would give 18.
    kill->addPostEvent(nested);
    round.events.push_back(kill);
    round.events.push_back(nested);
    // The loss is recorded twice, yet the tally must report one lost round: a list of events
    // describes a single round.
    round.lost().lost();

    const RoundTally tally = RoundTally::of(round.events);
    EXPECT_EQ(tally.damageToEnemies, 7);
    EXPECT_EQ(tally.enemiesKilled, 5);
    EXPECT_EQ(tally.enemiesKilledByKing, 3);
    EXPECT_EQ(tally.turnsEnded, 3);
    EXPECT_EQ(tally.pawnsSpent, 14);
    EXPECT_EQ(tally.roundsLost, 1);
    EXPECT_EQ(tally.roundsWon, 0);
    // Three kills by the king reach the 2 needed here, so the round scores 1. They fall short of 5
    // in the next check, which scores 0 and not a part of the way.
    EXPECT_EQ(kind<KingKill2AchievementData>().progressFrom(tally), 1);
    EXPECT_EQ(kind<KingKill5AchievementData>().progressFrom(tally), 0);
    EXPECT_EQ(kind<Lose1AchievementData>().progressFrom(tally), 1);
    EXPECT_EQ(kind<Deal1000DamageAchievementData>().progressFrom(tally), 7);
    // An empty event list gives a tally of zeros and so no progress.
    EXPECT_EQ(kind<Survive20AchievementData>().progressFrom(RoundTally::of({})), 0);
}

TEST(AchievementsProvider, ALostRoundCompletesWhatItReachesAndMarksOnlyThoseNew) {
    AchievementsProvider holder;
    RoundEvents round;
    // 30 turns pass the target of 20 but not 100, and 120 kills pass 100 but not 300, so each
    // family has one entry completed and one still open. The squire makes the kills, which keeps
    // the king's entries at zero.
    round.turnsEnded(30).kills(120, round.squire, round.frog).lost();

    playRound(holder, round);

    for (const char* name : {"Get up again", "Survivalist", "Local brawler"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(find(holder, name).isComplete());
        EXPECT_TRUE(find(holder, name).isNew);
    }
    EXPECT_EQ(find(holder, "Survivalist").progress, 20) << "never past the target";
    EXPECT_EQ(find(holder, "Here to stay").progress, 30);
    EXPECT_FALSE(find(holder, "Here to stay").isNew);
    EXPECT_EQ(find(holder, "Strongman").progress, 120);
    EXPECT_EQ(find(holder, "Novice").progress, 0);
    EXPECT_EQ(find(holder, "Hunter king").progress, 0);
    EXPECT_EQ(holder.roundTally(), RoundTally::of(round.events)) << "the round's tally stays until the next round";
}

TEST(AchievementsProvider, ACompleteAchievementIsNeverCountedOrMarkedNewAgain) {
    AchievementsProvider holder;
    RoundEvents first;
    first.won();
    playRound(holder, first);
    EXPECT_TRUE(find(holder, "Novice").isNew);
    // One win completes Novice and at the same time counts as 1 of 3 for Master.
    EXPECT_EQ(find(holder, "Master").progress, 1);

    RoundEvents second;
    second.won();
    // playRound drops the marks before it counts, so a mark on Novice here could only come from
    // being completed a second time.
    playRound(holder, second);
    EXPECT_EQ(find(holder, "Master").progress, 2);
    EXPECT_FALSE(find(holder, "Master").isNew);
    EXPECT_EQ(find(holder, "Novice").progress, 1);
    EXPECT_FALSE(find(holder, "Novice").isNew);
}

TEST(AchievementsProvider, KingKillsAreNotSummedAcrossRounds) {
    AchievementsProvider holder;
    for (int i = 0; i < 2; ++i) {
        RoundEvents round;
        // Four king kills in each of two rounds make 8 in total, but neither round reaches 5, so
        // Warrior king stays at 0. Hunter king needs 2 in a round and is done after the first.
        // Local brawler does add up across rounds and shows 8.
        round.kills(4, round.king, round.frog).lost();
        playRound(holder, round);
    }
    EXPECT_EQ(find(holder, "Warrior king").progress, 0);
    EXPECT_EQ(find(holder, "Hunter king").progress, 1);
    EXPECT_EQ(find(holder, "Local brawler").progress, 8);
}

TEST(AchievementsProvider, ProgressStopsAtTheTarget) {
    AchievementsProvider holder;
    RoundEvents round;
    // 2000 + 900 = 2900 pawns exceed the three spending targets, so each stops at its own: 2500,
    // 500 and 100.
    round.spent(2000).spent(900).lost();
    playRound(holder, round);
    EXPECT_EQ(find(holder, "Use my credit").progress, 2500);
    EXPECT_EQ(find(holder, "Deep pockets").progress, 500);
    EXPECT_EQ(find(holder, "Just spare change").progress, 100);
    // The three spending entries and the one for losing a round are complete, which makes 4 of 19.
    EXPECT_DOUBLE_EQ(holder.achievements().progress(), 4.0 / 19.0);
}

// Counting a round's events changes nothing that is shown, so it says nothing (a turn would
// otherwise notify at every event); every other operation notifies once.
TEST(AchievementsProvider, EveryOperationButCountingNotifiesOnceAndSeeingClearsOnlyTheChosenMark) {
    AchievementsProvider holder;
    int notifications = 0;
    holder.addListener([&] { ++notifications; });
    RoundEvents round;
    round.turnsEnded(20).won();

    // The steps of playRound are called one by one here, so that the notifications of each can be
    // counted.
    for (const auto& event : round.events) holder.addRoundGameEvent(event);
    EXPECT_EQ(notifications, 0);
    holder.updateRoundAchievementsProgress();
    // Novice and Survivalist are both completed by this one call, and listeners still hear of it
    // once.
    EXPECT_EQ(notifications, 1);
    holder.markAchievementAsSeen(find(holder, "Novice"));
    EXPECT_EQ(notifications, 2);
    EXPECT_FALSE(find(holder, "Novice").isNew);
    EXPECT_TRUE(find(holder, "Survivalist").isNew);

    holder.markAllAchievementsAsSeen();
    holder.clearRoundGameEvents();
    // Two more calls bring the count from 2 to 4, one for each.
    EXPECT_EQ(notifications, 4);
    EXPECT_FALSE(find(holder, "Survivalist").isNew);
    // Seeing an achievement clears its mark alone; the progress behind it must not be lost.
    EXPECT_TRUE(find(holder, "Survivalist").isComplete());
    EXPECT_EQ(holder.roundTally(), RoundTally{});
}

// An achievement that a newer catalogue might hold and this one does not.
class RetiredAchievementData final : public AchievementData {
public:
    // The name matches nothing in the catalogue, so an update has to pass over this entry without
    // failing. The fields not named here keep their defaults.
    RetiredAchievementData() : AchievementData({.name = "Retired", .target = 5}) {}
    std::int64_t progressFrom(const RoundTally&) const override { return 0; }
};

TEST(Achievements, UpdateWithTakesProgressByNameWhateverTheOrderOrGaps) {
    // The saved list is out of catalogue order, holds one unknown name and one duplicate, and
    // lacks most entries. Matching by position would give progress to the wrong achievements.
    Achievements saved{{
        {&kind<RetiredAchievementData>(), 4, false},
        {&kind<Survive100AchievementData>(), 40, true},
        {&kind<Win1AchievementData>(), 1, true},
        {&kind<Survive100AchievementData>(), 99, false},  // only the first of a name counts
    }};
    AchievementsProvider holder;
    holder.updateAchievements(saved);

    const auto& list = holder.achievements().achievements;
    ASSERT_EQ(list.size(), 19u);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].data, AchievementDataService::instance().achievements[i]) << "catalogue order stays";
    // The first saved entry of this name holds 40 and the later one 99; the first wins.
    EXPECT_EQ(find(holder, "Here to stay").progress, 40);
    EXPECT_EQ(find(holder, "Novice").progress, 1);
    EXPECT_FALSE(find(holder, "Novice").isNew) << "new marks are never taken over";
    EXPECT_EQ(find(holder, "Master").progress, 0);
    // Novice alone is complete. The 40 of 100 in Here to stay adds nothing, because the share
    // counts finished achievements and not partial ones.
    EXPECT_DOUBLE_EQ(holder.achievements().progress(), 1.0 / 19.0);

    // A second update without an entry leaves the progress it had.
    holder.updateAchievements(Achievements{{{&kind<Win3AchievementData>(), 2, false}}});
    // The second update names Master alone, so a missing entry means "leave as it is" and not
    // "reset to zero".
    EXPECT_EQ(find(holder, "Here to stay").progress, 40);
    EXPECT_EQ(find(holder, "Master").progress, 2);
}

TEST(Achievements, CollectionProgressIsTheShareOfCompleteAchievements) {
    Achievements achievements = Achievements::fresh();
    EXPECT_EQ(achievements.progress(), 0.0);
    // The indexes follow the catalogue order, where 1 is Novice, 2 is Master and 4 is Survivalist.
    // Master at 2 of 3 is not complete, which leaves 2 of 19.
    achievements.achievements[1].progress = 1;   // Novice
    achievements.achievements[2].progress = 2;   // Master, not yet
    achievements.achievements[4].progress = 20;  // Survivalist
    EXPECT_DOUBLE_EQ(achievements.progress(), 2.0 / 19.0);
    // An empty collection has to be handled apart, as 0.0 / 0.0 would give NaN.
    EXPECT_EQ(Achievements{}.progress(), 0.0);
}

}  // namespace
}  // namespace vorrald
