/*
 * Wires a round's meta state and game to a shared world, and runs each step by starting it
 * detached and then settling the virtual clock until it is idle.
 */
#include "round_session.h"

#include "async/detached.h"

namespace vorrald::sim {

SimWorld::SimWorld(Logger& logger) : logger(logger), audio(silence, logger) {}

RoundSession::RoundSession(SimWorld& world) : world_(world), game_(world.scheduler, world.logger, world.audio) {
    meta_.update(world.achievements, world.statistics);
    game_.update(meta_, world.achievements, world.statistics);
    game_.gameEventStream().listen([this](const EventPtr&) { ++events_; });
}

RoundSession::~RoundSession() {
    // Work in flight may still use the game, so it has to end before dispose.
    settle();
    game_.dispose();
}

void RoundSession::start(std::uint32_t seed) {
    startDetached(game_.initialize(seed), world_.logger, "RoundSession");
    settle();
}

void RoundSession::playTurn() {
    startDetached(game_.beginTurn(), world_.logger, "RoundSession");
    settle();
}

}  // namespace vorrald::sim
