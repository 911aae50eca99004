#pragma once

#include "events/event_handler.h"

namespace vorrald {

class AudioService;

// The sounds that go with applied events: the trumpet for a turn, a tap for a piece set down or
// moved or killed, coins for pawns, a hit, metal for a shield, a pop when a lasting effect comes or goes.
class RoundSounds final : public EventHandler<> {
public:
    explicit RoundSounds(AudioService& audio) : audio_(audio) {}

    Task<void> handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent> event) override;
    Task<void> handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent> event) override;
    Task<void> handleBoardPlacePieceEvent(std::shared_ptr<BoardPlacePieceEvent> event) override;
    Task<void> handleInventoryPlacePieceEvent(std::shared_ptr<InventoryPlacePieceEvent> event) override;
    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent> event) override;
    Task<void> handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent> event) override;
    Task<void> handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent> event) override;
    Task<void> handleKillPieceEvent(std::shared_ptr<KillPieceEvent> event) override;
    Task<void> handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent> event) override;
    Task<void> handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) override;
    Task<void> handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> event) override;

    // A round rebuilt from its log plays its past without a sound.
    void setMuted(bool muted) { muted_ = muted; }

private:
    void play(void (AudioService::*sound)());

    AudioService& audio_;
    bool muted_ = false;
};

}  // namespace vorrald
