/*
 * Guards the two random streams of a round: reading one before it is set, or setting it twice,
 * throws std::logic_error naming the stream. Getters return a reference, so callers use the stored
 * stream itself.
 */
#include "model/game_state.h"

#include <stdexcept>

namespace vorrald {

namespace {
void setOnce(std::optional<Rng>& field, Rng rng, const char* name) {
    // Checked first, so a refused call leaves the existing stream untouched.
    if (field) throw std::logic_error(std::string(name) + " has already been set");
    field.emplace(std::move(rng));
}

Rng& get(std::optional<Rng>& field, const char* name) {
    if (!field) throw std::logic_error(std::string(name) + " has not been set");
    return *field;
}
}  // namespace

Rng& GameState::roundRng() { return get(roundRng_, "roundRng"); }
void GameState::setRoundRng(Rng rng) { setOnce(roundRng_, std::move(rng), "roundRng"); }
Rng& GameState::turnRng() { return get(turnRng_, "turnRng"); }
void GameState::setTurnRng(Rng rng) { setOnce(turnRng_, std::move(rng), "turnRng"); }

}  // namespace vorrald
