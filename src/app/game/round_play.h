#pragma once

#include <QString>
#include <functional>

#include "model/piece.h"

namespace vorrald {

class AudioService;
class GameFocusProvider;
class GameProvider;
class RoundSelection;

// What the screen's models act on: the round as it stands, when the player may act on it, and the
// pieces the screen shows by their ids. The session holds the round and answers; each model takes
// the gestures of its own part of the screen through it.
class RoundPlay {
public:
    virtual GameProvider& game() = 0;
    virtual GameFocusProvider& focus() = 0;
    virtual RoundSelection& selectionModel() = 0;
    virtual AudioService& audio() = 0;
    // Between turns in a round played (not watched): open to the player's planning actions.
    virtual bool planningOpen() const = 0;
    // A round played, neither paused nor over: the inventory stays the player's during a turn.
    virtual bool inventoryOpen() const = 0;
    // Takes `action` at once when the round is idle, else after the events under way (and after
    // every action asked for before it). It checks its own predicate again when taken.
    virtual void takePlanningAction(std::function<void()> action) = 0;
    // The piece the screen shows with this id, or null.
    virtual PiecePtr piece(const QString& id) const = 0;

protected:
    ~RoundPlay() = default;
};

}  // namespace vorrald
