/*
 * Turns round events into sounds, each handler asking the audio service for one and leaving the
 * game alone. The handlers are plain functions rather than coroutines: the sound is requested
 * during the call itself, and the empty task they return has nothing left to wait for. A sound
 * therefore never holds up the event that caused it.
 */
#include "round/round_sounds.h"

#include "audio/audio_service.h"
#include "model/applied_effect.h"

namespace vorrald {

Task<void> RoundSounds::handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent>) {
    audio_.playTrumpet();
    return {};
}

Task<void> RoundSounds::handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent>) {
    audio_.playTap();
    return {};
}

Task<void> RoundSounds::handleBoardPlacePieceEvent(std::shared_ptr<BoardPlacePieceEvent>) {
    audio_.playTap();
    return {};
}

Task<void> RoundSounds::handleInventoryPlacePieceEvent(std::shared_ptr<InventoryPlacePieceEvent>) {
    audio_.playTap();
    return {};
}

Task<void> RoundSounds::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent>) {
    audio_.playCoins();
    return {};
}

Task<void> RoundSounds::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent>) {
    audio_.playCoins();
    return {};
}

Task<void> RoundSounds::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent>) {
    audio_.playHit();
    return {};
}

Task<void> RoundSounds::handleKillPieceEvent(std::shared_ptr<KillPieceEvent>) {
    audio_.playTap();
    return {};
}

Task<void> RoundSounds::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent>) {
    audio_.playMetal();
    return {};
}

Task<void> RoundSounds::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) {
    // Effects that are not persistent arrive silently; the removal handler makes the same test, so
    // they leave silently too.
    if (event->effectData->isPersistent) audio_.playPop();
    return {};
}

Task<void> RoundSounds::handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> event) {
    // This event carries the applied effect, not its data, so the flag is read through it.
    if (event->effect->data->isPersistent) audio_.playPop();
    return {};
}

}  // namespace vorrald
