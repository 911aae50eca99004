/*
 * Defines the two ways a finished round turns into achievement progress, and one class per
 * achievement on top of them. A counting achievement returns one figure of the round's tally,
 * picked by a member pointer; a King achievement returns 1 or 0 depending on a threshold. The
 * concrete classes add only a constructor, and exist so that each achievement is a type of its own
 * that `kind<...>()` can name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "kinds/achievement_data.h"
#include "kinds/kind.h"
#include "reactions/round_tally.h"

namespace vorrald {

// An achievement whose progress adds up over rounds: each round earns one figure of its tally.
class CountingAchievementData : public AchievementData {
public:
    // Reads whichever counter the subclass chose: with `&RoundTally::roundsWon` this is
    // `round.roundsWon`. It is `final`, so subclasses differ in data and not in the rule.
    std::int64_t progressFrom(const RoundTally& round) const final { return round.*count_; }

protected:
    // `count` must name a real member; reading through a null member pointer is undefined
    // behaviour.
    CountingAchievementData(AchievementTraits traits, std::int64_t RoundTally::*count)
        : AchievementData(std::move(traits)), count_(count) {}

private:
    // Selects a field without holding a tally, so the same achievement object can be applied to
    // any round.
    std::int64_t RoundTally::*count_;
};

// Won by one round in which the King kills at least `kills` enemy pieces; kills are not summed
// across rounds, so the target is 1.
class KingKillAchievementData : public AchievementData {
public:
    // Kills needed within one round, unlike the target, which counts successful rounds.
    const int kills;
    // With `kills` at 5, a round of 4 gives 0 and rounds of 5 or 12 both give 1; kills beyond the
    // threshold earn nothing extra.
    std::int64_t progressFrom(const RoundTally& round) const final {
        return round.enemiesKilledByKing >= kills ? 1 : 0;
    }

protected:
    KingKillAchievementData(std::string name, int kills);
};

// The catalogue, in its order; texts and numbers are set in achievements.cpp.
class Lose1AchievementData final : public CountingAchievementData {
public:
    Lose1AchievementData();
};
class Win1AchievementData final : public CountingAchievementData {
public:
    Win1AchievementData();
};
class Win3AchievementData final : public CountingAchievementData {
public:
    Win3AchievementData();
};
class Win10AchievementData final : public CountingAchievementData {
public:
    Win10AchievementData();
};
class Survive20AchievementData final : public CountingAchievementData {
public:
    Survive20AchievementData();
};
class Survive100AchievementData final : public CountingAchievementData {
public:
    Survive100AchievementData();
};
class Survive1000AchievementData final : public CountingAchievementData {
public:
    Survive1000AchievementData();
};
class Deal300DamageAchievementData final : public CountingAchievementData {
public:
    Deal300DamageAchievementData();
};
class Deal1000DamageAchievementData final : public CountingAchievementData {
public:
    Deal1000DamageAchievementData();
};
class Deal5000DamageAchievementData final : public CountingAchievementData {
public:
    Deal5000DamageAchievementData();
};
class Kill100AchievementData final : public CountingAchievementData {
public:
    Kill100AchievementData();
};
class Kill300AchievementData final : public CountingAchievementData {
public:
    Kill300AchievementData();
};
class Kill1000AchievementData final : public CountingAchievementData {
public:
    Kill1000AchievementData();
};
class KingKill2AchievementData final : public KingKillAchievementData {
public:
    KingKill2AchievementData();
};
class KingKill5AchievementData final : public KingKillAchievementData {
public:
    KingKill5AchievementData();
};
class KingKill20AchievementData final : public KingKillAchievementData {
public:
    KingKill20AchievementData();
};
class Spend100AchievementData final : public CountingAchievementData {
public:
    Spend100AchievementData();
};
class Spend500AchievementData final : public CountingAchievementData {
public:
    Spend500AchievementData();
};
class Spend2500AchievementData final : public CountingAchievementData {
public:
    Spend2500AchievementData();
};

}  // namespace vorrald
