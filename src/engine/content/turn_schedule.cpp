#include "content/turn_schedule.h"

#include <memory>

namespace vorrald {

namespace {
constexpr Argb waveColor{0xFFFF4F4F};
constexpr Argb peaceColor{0xFF2A2A2A};
constexpr Argb bossColor{0xFF8800FF};
constexpr Argb finalColor{0xFF067FD0};

struct Schedule {
    std::vector<std::unique_ptr<TurnData>> entries;
    std::vector<const TurnData*> order;

    Schedule() {
        const TurnData& peace = own(std::make_unique<SimpleTurnData>("Peace", "No effect", peaceColor, false));
        for (int i = 0; i < 6; ++i) {
            order.push_back(&own(std::make_unique<WaveTurnData>(
                "Enemy Wave", "An enemy wave appears at the end of this turn", waveColor, i % 2 == 1, 10 * i + 10)));
            for (int p = 0; p < 3; ++p) order.push_back(&peace);
        }
        order.push_back(&own(std::make_unique<BossTurnData>("Boss Wave", "The false king appears", bossColor, false, 30)));
        order.push_back(&own(std::make_unique<FinalTurnData>("The End", "Slay the false king to win", finalColor, false)));
    }

    const TurnData& own(std::unique_ptr<TurnData> entry) {
        entries.push_back(std::move(entry));
        return *entries.back();
    }
};
}  // namespace

const std::vector<const TurnData*>& standardTurnSchedule() {
    static const Schedule schedule;
    return schedule.order;
}

}  // namespace vorrald
