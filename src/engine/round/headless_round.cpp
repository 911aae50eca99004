#include "round/headless_round.h"

#include "async/detached.h"

namespace vorrald {

HeadlessWorld::HeadlessWorld(Logger& logger) : logger(logger), audio(silence, logger) {}

HeadlessRound::HeadlessRound(HeadlessWorld& world)
    : world_(world), meta_(world.achievements, world.statistics),
      game_(world.pace, world.logger, world.audio, meta_, world.achievements, world.statistics) {
    // Nobody hears a round without a screen: its sounds are not even started.
    game_.setMuted(true);
}

HeadlessRound::~HeadlessRound() {
    settle();
    game_.dispose();
}

void HeadlessRound::start(std::uint32_t seed) {
    startDetached(game_.initialize(seed), world_.logger, "HeadlessRound");
    settle();
}

void HeadlessRound::playTurn() {
    game_.beginTurn();
    settle();
}

}  // namespace vorrald
