#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorrald {

// `value` + `amount`, held at the type's limits instead of wrapping: a profile that has counted
// close to the limit keeps its largest figures rather than turning them negative.
std::int64_t saturatingAdd(std::int64_t value, std::int64_t amount);

// Counts by display name, kept in the order in which each name was first counted: the save file
// writes them in that order and the statistics screen lists them so. A missing name counts 0.
class UsageCounts {
public:
    using Entry = std::pair<std::string, std::int64_t>;

    std::int64_t count(std::string_view name) const;
    // Adds one to the name's count (held at the limit); a new name goes to the end.
    void increment(std::string_view name);
    // Sets the name's count, keeping its place; a new name goes to the end (how a load rebuilds the
    // file's order).
    void set(std::string_view name, std::int64_t value);

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The order is part of the value: two records that would be written differently differ.
    friend bool operator==(const UsageCounts&, const UsageCounts&) = default;

private:
    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;

    std::vector<Entry> entries_;
};

// What happened in play, counted for one round, as the best of all rounds, or as totals.
struct Statistics {
    std::int64_t turnsSurvived = 0;
    std::int64_t piecesKilled = 0;
    std::int64_t piecesBought = 0;
    std::int64_t piecesLost = 0;
    std::int64_t damageDealt = 0;
    std::int64_t damageTaken = 0;
    std::int64_t pawnsGained = 0;
    std::int64_t pawnsSpent = 0;
    std::int64_t roundsWon = 0;
    std::int64_t roundsPlayed = 0;
    // Player kinds other than the King, by display name: additions to the board and turns taken.
    UsageCounts pieceUsage;
    // Effect kinds by display name: effects added by player pieces.
    UsageCounts effectUsage;

    // All counters zero and both maps empty: the start of every record.
    static Statistics raw() { return {}; }

    friend bool operator==(const Statistics&, const Statistics&) = default;
};

// One counter of the record with its key, so the save file, the screens and the best-round merge
// walk the counters in one fixed order instead of naming them again.
struct StatisticsCounter {
    std::string_view name;
    std::int64_t Statistics::*field;
};

inline constexpr std::array<StatisticsCounter, 10> statisticsCounters{{
    {"turnsSurvived", &Statistics::turnsSurvived},
    {"piecesKilled", &Statistics::piecesKilled},
    {"piecesBought", &Statistics::piecesBought},
    {"piecesLost", &Statistics::piecesLost},
    {"damageDealt", &Statistics::damageDealt},
    {"damageTaken", &Statistics::damageTaken},
    {"pawnsGained", &Statistics::pawnsGained},
    {"pawnsSpent", &Statistics::pawnsSpent},
    {"roundsWon", &Statistics::roundsWon},
    {"roundsPlayed", &Statistics::roundsPlayed},
}};

// The counters that the end of a round reports, in the order and with the labels the game-over
// screen shows them (the simulator's replay prints the same).
struct RoundReportRow {
    std::int64_t Statistics::*counter;
    std::string_view label;
};

inline constexpr std::array<RoundReportRow, 8> roundReportRows{{
    {&Statistics::turnsSurvived, "Turns survived:"},
    {&Statistics::piecesKilled, "Pieces killed:"},
    {&Statistics::piecesBought, "Pieces bought:"},
    {&Statistics::piecesLost, "Pieces lost:"},
    {&Statistics::damageDealt, "Damage dealt:"},
    {&Statistics::damageTaken, "Damage taken:"},
    {&Statistics::pawnsGained, "Pawns gained:"},
    {&Statistics::pawnsSpent, "Pawns spent:"},
}};

// The leading counters that describe a single round; the round totals after them are not part of
// the best-round merge.
inline constexpr std::size_t perRoundCounterCount = 8;

}  // namespace vorrald
