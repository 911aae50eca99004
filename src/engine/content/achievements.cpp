/*
 * Sets the names, texts, targets and icons of the achievements. Most go through `summed`, which
 * derives badge, text and target from one number, and then name the `RoundTally` counter that
 * feeds them. The King achievements share a constructor of their own, because they judge a single
 * round instead of a running total. Names double as the keys of
 * `AchievementDataService::getAchievementData`, so renaming an achievement makes a lookup by its
 * former name throw.
 */
#include "content/achievements.h"

#include "content/glyphs.h"
#include "content/player_special_pieces.h"

namespace vorrald {

namespace {

constexpr Glyph flagIcon = solid(0xF728);
constexpr Glyph trophyIcon = solid(0xF091);
constexpr Glyph personIcon = solid(0xF6BB);
constexpr Glyph gunIcon = solid(0xE4DC);
constexpr Glyph fistIcon = solid(0xF255);
constexpr Glyph crownIcon = solid(0xF521);
constexpr Glyph coinsIcon = solid(0xF443);

// A summed achievement reads "<verb> <number> <object>" with the number emphasised; the number is
// also its target and its badge.
AchievementTraits summed(std::string name, std::string verb, int number, std::string object, Glyph icon) {
    // For "Master" the number 3 gives the badge "3", the text "Win 3 rounds" with the 3
    // emphasised, and the target 3, so the three cannot drift apart.
    return {.name = std::move(name),
            .badgeText = std::to_string(number),
            .description = {text(std::move(verb)), emphasized(std::to_string(number)), text(std::move(object))},
            .target = number,
            .icon = icon};
}

}  // namespace

// Written out instead of using `summed`, because its badge is empty while its target is 1.
Lose1AchievementData::Lose1AchievementData()
    : CountingAchievementData({.name = "Get up again",
                               .badgeText = "",
                               .description = {text("Lose"), emphasized("1"), text("round")},
                               .target = 1,
                               .icon = flagIcon},
                              &RoundTally::roundsLost) {}

// The three win achievements read the same counter, so one won round moves all of them forward;
// they differ only in the target.
Win1AchievementData::Win1AchievementData()
    : CountingAchievementData(summed("Novice", "Win", 1, "round", trophyIcon), &RoundTally::roundsWon) {}
Win3AchievementData::Win3AchievementData()
    : CountingAchievementData(summed("Master", "Win", 3, "rounds", trophyIcon), &RoundTally::roundsWon) {}
Win10AchievementData::Win10AchievementData()
    : CountingAchievementData(summed("Grandmaster", "Win", 10, "rounds", trophyIcon), &RoundTally::roundsWon) {}

// Counts ended turns over all rounds, won or lost: rounds of 60 and 50 turns make 110, enough for
// the targets 20 and 100 but not for 1000.
Survive20AchievementData::Survive20AchievementData()
    : CountingAchievementData(summed("Survivalist", "Survive a total of", 20, "turns", personIcon),
                              &RoundTally::turnsEnded) {}
Survive100AchievementData::Survive100AchievementData()
    : CountingAchievementData(summed("Here to stay", "Survive a total of", 100, "turns", personIcon),
                              &RoundTally::turnsEnded) {}
Survive1000AchievementData::Survive1000AchievementData()
    : CountingAchievementData(summed("Call me Quarvel", "Survive a total of", 1000, "turns", personIcon),
                              &RoundTally::turnsEnded) {}

// The damage achievements take the round's damage total as it stands in the tally, so what counts
// as damage to enemies is decided where the tally is filled, not here.
Deal300DamageAchievementData::Deal300DamageAchievementData()
    : CountingAchievementData(summed("Peashooter", "Deal a total of", 300, "damage to enemy pieces", gunIcon),
                              &RoundTally::damageToEnemies) {}
Deal1000DamageAchievementData::Deal1000DamageAchievementData()
    : CountingAchievementData(summed("Hand cannon", "Deal a total of", 1000, "damage to enemy pieces", gunIcon),
                              &RoundTally::damageToEnemies) {}
Deal5000DamageAchievementData::Deal5000DamageAchievementData()
    : CountingAchievementData(summed("Body cannon", "Deal a total of", 5000, "damage to enemy pieces", gunIcon),
                              &RoundTally::damageToEnemies) {}

// Any kill counted in `enemiesKilled` helps here; the King achievements below read a separate
// counter, `enemiesKilledByKing`.
Kill100AchievementData::Kill100AchievementData()
    : CountingAchievementData(summed("Local brawler", "Kill a total of", 100, "enemy pieces", fistIcon),
                              &RoundTally::enemiesKilled) {}
Kill300AchievementData::Kill300AchievementData()
    : CountingAchievementData(summed("Strongman", "Kill a total of", 300, "enemy pieces", fistIcon),
                              &RoundTally::enemiesKilled) {}
Kill1000AchievementData::Kill1000AchievementData()
    : CountingAchievementData(summed("Brawnhold", "Kill a total of", 1000, "enemy pieces", fistIcon),
                              &RoundTally::enemiesKilled) {}

// The badge and text show the kills needed, but the target is 1, since `progressFrom` yields 1 for
// a round that reaches them. Inside the initialisers `kills` means the parameter, which matters
// because the member of that name is not yet set while the base class is being built.
KingKillAchievementData::KingKillAchievementData(std::string name, int kills)
    : AchievementData({.name = std::move(name),
                       .badgeText = std::to_string(kills),
                       .description = {text("Kill"), emphasized(std::to_string(kills)), text("enemy pieces with the"),
                                       pieceSpan(kind<PlayerKingPieceData>()), text("in one round")},
                       .target = 1,
                       .icon = crownIcon}),
      kills(kills) {}

// The thresholds overlap: a round with 6 kills by the King earns progress for 2 and 5, but not for
// 20.
KingKill2AchievementData::KingKill2AchievementData() : KingKillAchievementData("Hunter king", 2) {}
KingKill5AchievementData::KingKill5AchievementData() : KingKillAchievementData("Warrior king", 5) {}
KingKill20AchievementData::KingKill20AchievementData() : KingKillAchievementData("Warmonger king", 20) {}

// Sums the pawns spent, not those held, so earning pawns without spending them brings no progress.
Spend100AchievementData::Spend100AchievementData()
    : CountingAchievementData(summed("Just spare change", "Spend a total of", 100, "pawns", coinsIcon),
                              &RoundTally::pawnsSpent) {}
Spend500AchievementData::Spend500AchievementData()
    : CountingAchievementData(summed("Deep pockets", "Spend a total of", 500, "pawns", coinsIcon),
                              &RoundTally::pawnsSpent) {}
Spend2500AchievementData::Spend2500AchievementData()
    : CountingAchievementData(summed("Use my credit", "Spend a total of", 2500, "pawns", coinsIcon),
                              &RoundTally::pawnsSpent) {}

}  // namespace vorrald
