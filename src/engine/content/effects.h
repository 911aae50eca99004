#pragma once

#include <vector>

#include "kinds/effect_data.h"
#include "kinds/kind.h"

namespace vorrald {

// The effect kinds. Their values are set in effects.cpp; what an applied effect does is an
// override of a resolver operation in its class, with the applied effect as context. "Its piece"
// below is the piece the applied effect is on.

// A status that lasts until the end of the turn in which it was applied, when it removes itself.
class TurnLongEffectData : public EffectData {
public:
    EventPtr resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& event,
                                 const AppliedEffectPtr& effect) const override;

protected:
    using EffectData::EffectData;
};

// Marks the tiles a piece may move to; never applied.
class MovementEffectData final : public EffectData {
public:
    MovementEffectData();
};

// Marks the tiles where the player may place pieces; never applied.
class SpawnEffectData final : public EffectData {
public:
    SpawnEffectData();
};

// The instant kinds act once, when their own application is signalled, and remove themselves.

// Damages its piece; the damage may still be redirected.
class InstantDamageEffectData final : public EffectData {
public:
    InstantDamageEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

class InstantHealEffectData final : public EffectData {
public:
    InstantHealEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

class InstantShieldEffectData final : public EffectData {
public:
    InstantShieldEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

// Damages its piece and heals the applier by the full strength, whatever the damage did.
class InstantLeechEffectData final : public EffectData {
public:
    InstantLeechEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

// Raises the strength of every effect its piece applies.
class EmpowerEffectData final : public TurnLongEffectData {
public:
    EmpowerEffectData();
    EventPtr resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
};

// Lowers the strength of every effect its piece applies, never below 1.
class WeakEffectData final : public TurnLongEffectData {
public:
    WeakEffectData();
    EventPtr resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
};

// Lowers every hit on its piece by its strength, down to nothing. No piece applies it yet.
class ResilientEffectData final : public EffectData {
public:
    ResilientEffectData();
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const AppliedEffectPtr& effect) const override;
};

// Raises every hit on its piece by its strength.
class VulnerableEffectData final : public TurnLongEffectData {
public:
    VulnerableEffectData();
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const AppliedEffectPtr& effect) const override;
};

// Sends redirectable hits on its piece to the piece that applied it, while that one lives, and
// wears down by 1 each time.
class ProtectedEffectData final : public TurnLongEffectData {
public:
    ProtectedEffectData();
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const AppliedEffectPtr& effect) const override;
};

// Strikes back at whoever hits its piece, unless the hit is itself a strike back.
class ThornedEffectData final : public TurnLongEffectData {
public:
    ThornedEffectData();
    EventPtr resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                     const AppliedEffectPtr& effect) const override;
};

// Moves its piece earlier in the turn queue.
class InstantHasteEffectData final : public EffectData {
public:
    InstantHasteEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

// Moves its piece later in the turn queue.
class InstantSlownessEffectData final : public EffectData {
public:
    InstantSlownessEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

// Heals its piece at every turn start, 1 less each time.
class RegrowthEffectData final : public EffectData {
public:
    RegrowthEffectData();
    EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
};

// Damages its piece at every turn start, 1 less each time.
class PoisonEffectData final : public EffectData {
public:
    PoisonEffectData();
    EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
};

// Grows at every turn start and kills its piece once it has reached its lethal strength.
class CurseEffectData final : public EffectData {
public:
    // The strength at which the piece dies; the description quotes it.
    static constexpr int lethalStrength = 5;

    CurseEffectData();
    EventPtr resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
    EventPtr resolveUpdateEffectEvent(const std::shared_ptr<UpdateEffectEvent>& event,
                                      const AppliedEffectPtr& effect) const override;
};

// Sends its piece back to the inventory; on the King it only removes itself.
class RecallEffectData final : public EffectData {
public:
    RecallEffectData();
    EventPtr resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                       const AppliedEffectPtr& effect) const override;
};

// Pays its strength in pawns for every enemy that dies.
class IncomeEffectData final : public EffectData {
public:
    IncomeEffectData();
    EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
};

// Costs its strength in pawns when its piece dies.
class VaultEffectData final : public EffectData {
public:
    VaultEffectData();
    EventPtr resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event,
                                   const AppliedEffectPtr& effect) const override;
};

// Every effect kind, in catalogue order (the catalog screen and the usage statistics read it).
class EffectDataService {
public:
    static const EffectDataService& instance();

    const std::vector<const EffectData*> effects;

private:
    EffectDataService();
};

}  // namespace vorrald
