#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kinds/appearance.h"
#include "kinds/spans.h"
#include "model/coord.h"
#include "model/piece_fwd.h"

namespace vorrald {

class Board;
class Rng;

// What every schedule entry states, named where an entry is made.
struct TurnBasics {
    std::string name;
    std::string description;
    Argb color;
    bool expandsBoard = false;
};

// An entry of the round's turn schedule.
class TurnData {
public:
    TurnData(const TurnData&) = delete;
    TurnData& operator=(const TurnData&) = delete;
    virtual ~TurnData() = default;

    const std::string name;
    const Description description;
    const Argb color;
    // The board grows by one ring when a turn of this entry begins.
    const bool expandsBoard;

    // The enemies that appear at the end of a turn of this entry, on the board's free border
    // tiles; nothing for an entry that brings no wave.
    virtual std::optional<std::vector<BoardPiecePtr>> spawnWave(Rng&, const Board&) const { return std::nullopt; }

protected:
    explicit TurnData(TurnBasics basics)
        : name(std::move(basics.name)), description{text(std::move(basics.description))}, color(basics.color),
          expandsBoard(basics.expandsBoard) {}
};

// A turn without enemies.
class SimpleTurnData final : public TurnData {
public:
    explicit SimpleTurnData(TurnBasics basics) : TurnData(std::move(basics)) {}
};

// Enemies bought with `wavePoints` appear at the end of the turn.
class WaveTurnData final : public TurnData {
public:
    WaveTurnData(TurnBasics basics, int wavePoints) : TurnData(std::move(basics)), wavePoints(wavePoints) {}
    const int wavePoints;
    std::optional<std::vector<BoardPiecePtr>> spawnWave(Rng& rng, const Board& board) const override;
};

// The False King appears with a wave at the end of the turn.
class BossTurnData final : public TurnData {
public:
    BossTurnData(TurnBasics basics, int wavePoints) : TurnData(std::move(basics)), wavePoints(wavePoints) {}
    const int wavePoints;
    std::optional<std::vector<BoardPiecePtr>> spawnWave(Rng& rng, const Board& board) const override;
};

// The last entry, repeated until the round is decided.
class FinalTurnData final : public TurnData {
public:
    explicit FinalTurnData(TurnBasics basics) : TurnData(std::move(basics)) {}
};

}  // namespace vorrald
