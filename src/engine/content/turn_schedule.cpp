/*
 * Builds one fixed list of turns on the first request and returns the same list on every later
 * call. Schedule owns the turn objects in one vector and keeps their playing order as plain
 * pointers in another, so a single object can fill several turns.
 */
#include "content/turn_schedule.h"

#include <array>
#include <memory>

namespace vorrald {

namespace {
constexpr Argb waveColor{0xFFFF4F4F};
constexpr Argb peaceColor{0xFF2A2A2A};
constexpr Argb bossColor{0xFF8800FF};
constexpr Argb finalColor{0xFF067FD0};

// The six waves in order, each followed by its peaceful turns.
struct WaveEntry {
    int wavePoints;
    bool expandsBoard;
    int peacefulTurns;
};
constexpr std::array<WaveEntry, 6> waves{{
    {.wavePoints = 10, .expandsBoard = false, .peacefulTurns = 3},
    {.wavePoints = 20, .expandsBoard = true, .peacefulTurns = 3},
    {.wavePoints = 30, .expandsBoard = false, .peacefulTurns = 3},
    {.wavePoints = 40, .expandsBoard = true, .peacefulTurns = 3},
    {.wavePoints = 50, .expandsBoard = false, .peacefulTurns = 3},
    {.wavePoints = 60, .expandsBoard = true, .peacefulTurns = 3},
}};
// The escort's points, as the boss wave brings them.
constexpr int bossWavePoints = 30;

// The nine owned objects (one peace, six waves, boss, final) fill 6 * (1 + 3) + 2 = 26 places in
// `order`.
struct Schedule {
    std::vector<std::unique_ptr<TurnData>> entries;
    std::vector<const TurnData*> order;

    Schedule() {
        const TurnData& peace = own(std::make_unique<SimpleTurnData>(
            TurnBasics{.name = "Peace", .description = "No effect", .color = peaceColor}));
        for (const WaveEntry& wave : waves) {
            order.push_back(&own(std::make_unique<WaveTurnData>(
                TurnBasics{.name = "Enemy Wave",
                           .description = "An enemy wave appears at the end of this turn",
                           .color = waveColor,
                           .expandsBoard = wave.expandsBoard},
                wave.wavePoints)));
            // Repeats the pointer to the one shared peace object; no new turn is created.
            order.insert(order.end(), static_cast<std::size_t>(wave.peacefulTurns), &peace);
        }
        order.push_back(&own(std::make_unique<BossTurnData>(
            TurnBasics{.name = "Boss Wave", .description = "The false king appears", .color = bossColor},
            bossWavePoints)));
        order.push_back(&own(std::make_unique<FinalTurnData>(
            TurnBasics{.name = "The End", .description = "Slay the false king to win", .color = finalColor})));
    }

    // The returned reference survives later growth of `entries`, because the vector moves the
    // unique_ptrs and not the objects they point to.
    const TurnData& own(std::unique_ptr<TurnData> entry) {
        entries.push_back(std::move(entry));
        return *entries.back();
    }
};
}  // namespace

const std::vector<const TurnData*>& standardTurnSchedule() {
    // Being static, it keeps the turn objects alive for callers that hold on to the pointers.
    static const Schedule schedule;
    return schedule.order;
}

}  // namespace vorrald
