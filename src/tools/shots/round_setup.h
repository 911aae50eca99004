#pragma once

#include <vector>

#include "model/game_state.h"
#include "round/game_provider.h"

namespace vorrald::shots {

// Situations the tour sets up in a round on screen.

// Opens the first two inventory slots and puts a piece of `kind` into slot 0.
void storeInInventory(GameState& state, const PlayerPieceData& kind);

// Puts a ranked Rook into inventory slot 0, wounded, with experience and two lasting effects: the
// piece view with every part showing, for a drag.
void storeRankedInInventory(GameState& state);

// The Rook near the King whose protection rays show targets and chain arrows when selected.
const PieceData& rookKind();
const PlayerPieceData& scoutKind();

// The events that put a few enemies two tiles in front of the King's allies, for a turn with hits.
std::vector<EventPtr> skirmishEvents();

// A late round's board: `count` pieces in all (the King included) on a board of `size`, player
// pieces in the King's half and enemies in the other, and the events that give every second piece
// a lasting effect, and the King one that keeps him alive. Returns the board events first, then the
// effect events; the second list must be dispatched once the pieces stand on the board.
struct BusyBoard {
    std::vector<EventPtr> pieces;
    std::vector<EventPtr> effects;
};
BusyBoard busyBoard(GameState& state, int size, int count);

}  // namespace vorrald::shots
