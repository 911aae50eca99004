/*
 * Gives applied events their sounds by calling the audio service. The handlers all go through
 * play, so the single muted flag silences them together. None of them waits for a sound to finish:
 * each returns its task at once, so sound adds no pause to the round.
 */
#include "reactions/round_sounds.h"

#include "audio/audio_service.h"
#include "model/applied_effect.h"

namespace vorrald {

// Takes a pointer to a member function, so a handler only names its sound and the muted check
// stands in one place.
void RoundSounds::play(void (AudioService::*sound)()) {
    if (!muted_) (audio_.*sound)();
}

Task<void> RoundSounds::handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent>) {
    play(&AudioService::playTrumpet);
    return {};
}

Task<void> RoundSounds::handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent>) {
    play(&AudioService::playTap);
    return {};
}

Task<void> RoundSounds::handleBoardPlacePieceEvent(std::shared_ptr<BoardPlacePieceEvent>) {
    play(&AudioService::playTap);
    return {};
}

Task<void> RoundSounds::handleInventoryPlacePieceEvent(std::shared_ptr<InventoryPlacePieceEvent>) {
    play(&AudioService::playTap);
    return {};
}

Task<void> RoundSounds::handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent>) {
    play(&AudioService::playCoins);
    return {};
}

Task<void> RoundSounds::handleSpendPawnsEvent(std::shared_ptr<SpendPawnsEvent>) {
    play(&AudioService::playCoins);
    return {};
}

Task<void> RoundSounds::handleDamagePieceEvent(std::shared_ptr<DamagePieceEvent>) {
    play(&AudioService::playHit);
    return {};
}

Task<void> RoundSounds::handleKillPieceEvent(std::shared_ptr<KillPieceEvent>) {
    play(&AudioService::playTap);
    return {};
}

Task<void> RoundSounds::handleShieldPieceEvent(std::shared_ptr<ShieldPieceEvent>) {
    play(&AudioService::playMetal);
    return {};
}

Task<void> RoundSounds::handleAddEffectEvent(std::shared_ptr<AddEffectEvent> event) {
    // The event carries the effect's data directly; an effect that is not persistent is added
    // without a sound.
    if (event->effectData->isPersistent) play(&AudioService::playPop);
    return {};
}

Task<void> RoundSounds::handleRemoveEffectEvent(std::shared_ptr<RemoveEffectEvent> event) {
    // A removal carries the applied effect instead, so the same flag is reached one step further
    // in.
    if (event->effect->data->isPersistent) play(&AudioService::playPop);
    return {};
}

}  // namespace vorrald
