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
    TurnData(std::string name, std::string description, Argb color, bool expandsBoard)
        : name(std::move(name)), description{text(std::move(description))}, color(color), expandsBoard(expandsBoard) {}
};

// A turn without enemies.
class SimpleTurnData final : public TurnData {
public:
    SimpleTurnData(std::string name, std::string description, Argb color, bool expandsBoard)
        : TurnData(std::move(name), std::move(description), color, expandsBoard) {}
};

// Enemies bought with `wavePoints` appear at the end of the turn.
class WaveTurnData final : public TurnData {
public:
    WaveTurnData(std::string name, std::string description, Argb color, bool expandsBoard, int wavePoints)
        : TurnData(std::move(name), std::move(description), color, expandsBoard), wavePoints(wavePoints) {}
    const int wavePoints;
    std::optional<std::vector<BoardPiecePtr>> spawnWave(Rng& rng, const Board& board) const override;
};

// The False King appears with a wave at the end of the turn.
class BossTurnData final : public TurnData {
public:
    BossTurnData(std::string name, std::string description, Argb color, bool expandsBoard, int wavePoints)
        : TurnData(std::move(name), std::move(description), color, expandsBoard), wavePoints(wavePoints) {}
    const int wavePoints;
    std::optional<std::vector<BoardPiecePtr>> spawnWave(Rng& rng, const Board& board) const override;
};

// The last entry, repeated until the round is decided.
class FinalTurnData final : public TurnData {
public:
    FinalTurnData(std::string name, std::string description, Argb color, bool expandsBoard)
        : TurnData(std::move(name), std::move(description), color, expandsBoard) {}
};

}  // namespace vorrald
