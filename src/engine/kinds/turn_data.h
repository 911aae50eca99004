#pragma once

#include <string>

#include "kinds/appearance.h"
#include "kinds/spans.h"

namespace vorrald {

// What every schedule entry states, named where an entry is made.
struct TurnBasics {
    std::string name;
    std::string description;
    Argb color;
    bool expandsBoard = false;
};

// Which kind of schedule entry a turn is, for the code that treats them apart.
enum class TurnKind { simple, wave, boss, final };

// An entry of the round's turn schedule.
class TurnData {
public:
    TurnData(const TurnData&) = delete;
    TurnData& operator=(const TurnData&) = delete;
    virtual ~TurnData() = default;
    virtual TurnKind kind() const = 0;

    const std::string name;
    const Description description;
    const Argb color;
    // The board grows by one ring when a turn of this entry begins.
    const bool expandsBoard;

protected:
    explicit TurnData(TurnBasics basics)
        : name(std::move(basics.name)), description{text(std::move(basics.description))}, color(basics.color),
          expandsBoard(basics.expandsBoard) {}
};

// A turn without enemies.
class SimpleTurnData final : public TurnData {
public:
    explicit SimpleTurnData(TurnBasics basics) : TurnData(std::move(basics)) {}
    TurnKind kind() const override { return TurnKind::simple; }
};

// Enemies bought with `wavePoints` appear at the end of the turn.
class WaveTurnData final : public TurnData {
public:
    WaveTurnData(TurnBasics basics, int wavePoints) : TurnData(std::move(basics)), wavePoints(wavePoints) {}
    TurnKind kind() const override { return TurnKind::wave; }
    const int wavePoints;
};

// The False King appears with a wave at the end of the turn.
class BossTurnData final : public TurnData {
public:
    BossTurnData(TurnBasics basics, int wavePoints) : TurnData(std::move(basics)), wavePoints(wavePoints) {}
    TurnKind kind() const override { return TurnKind::boss; }
    const int wavePoints;
};

// The last entry, repeated until the round is decided.
class FinalTurnData final : public TurnData {
public:
    explicit FinalTurnData(TurnBasics basics) : TurnData(std::move(basics)) {}
    TurnKind kind() const override { return TurnKind::final; }
};

}  // namespace vorrald
