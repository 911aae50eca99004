/*
 * Defines the effects a piece or tile can carry: first their texts, colours and merge rules, then
 * their behaviour. An effect acts by resolving events. It returns the event it was given, often
 * with post events added that carry out the consequence, or returns another event in its place, as
 * Empower, Weak and Protected do. Resolvers first check that the event concerns their own piece,
 * mostly through `isOn` or `isInstantOn`, and hand it back untouched if not. Nothing here changes
 * a piece or a strength directly; that is left to the events created.
 */
#include "content/effects.h"

#include <algorithm>
#include <string>

#include "content/glyphs.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "model/piece_lookups.h"
#include "util/saturating.h"

namespace vorrald {

// Tile markers: neither side is a target, so their moves are only ever blank or invalid.

MovementEffectData::MovementEffectData()
    : EffectData({.name = "Movement",
                  .description = {text("Allows the piece to move to free tiles")},
                  .color = {0xFFE2AA3E},
                  .icon = solid(63244),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack}) {}

SpawnEffectData::SpawnEffectData()
    : EffectData({.name = "Spawn",
                  .description = {text("Allows player pieces to be placed on free tiles")},
                  .color = {0xFF5A7FA0},
                  .icon = solid(62521),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack}) {}

// Instant effects act once when applied and remove themselves.

InstantDamageEffectData::InstantDamageEffectData()
    : EffectData({.name = "Damage",
                  .description = {text("Instantly damages the affected piece by"), strengthSpan()},
                  .color = {0xFFCF3B3B},
                  .icon = solid(58588),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true}) {}

// The limit in the text is not applied by this effect's resolver, which passes the full strength
// on in a `HealPieceEvent`.
InstantHealEffectData::InstantHealEffectData()
    : EffectData({.name = "Heal",
                  .description = {text("Instantly heals the affected piece by"), strengthSpan(), lineBreak(),
                                  text("Cannot heal over the piece's maximum HP")},
                  .color = {0xFF37B749},
                  .icon = solid(61444),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

// Shields are granted through a `ShieldPieceEvent`, separate from healing, so the heal limit
// described above is not part of this text.
InstantShieldEffectData::InstantShieldEffectData()
    : EffectData(
          {.name = "Shield",
           .description = {text("Instantly adds"), strengthSpan(), text("temporary shields to the affected piece"),
                           lineBreak(), text("Shield effectively acts as bonus HP")},
           .color = {0xFF2B93B1},
           .icon = solid(61746),
           .isPersistent = false,
           .mergeType = EffectMergeType::stack,
           .targetsAllies = true}) {}

// The strength appears twice in the text because one value serves as both the damage and the
// healing. Both target flags are set, as one side is hurt and the other gains.
InstantLeechEffectData::InstantLeechEffectData()
    : EffectData({.name = "Leech",
                  .description = {text("Instantly damages the affected piece by"), strengthSpan(),
                                  text("and heals the piece that applied the effect by"), strengthSpan()},
                  .color = {0xFF5F0B1F},
                  .icon = solid(61507),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true,
                  .targetsAllies = true}) {}

// Statuses that last until the end of the turn.

EmpowerEffectData::EmpowerEffectData()
    : TurnLongEffectData({.name = "Empower",
                          .description = {text("Empowers all effects applied by this piece by"), strengthSpan()},
                          .color = {0xFFFF8325},
                          .icon = solid(63198),
                          .isPersistent = true,
                          .mergeType = EffectMergeType::stack,
                          .targetsAllies = true}) {}

// The emphasised 1 is the floor used in `resolveAddEffectEvent` below; the two have to change
// together.
WeakEffectData::WeakEffectData()
    : TurnLongEffectData({.name = "Weak",
                          .description = {text("Weakens all effects applied by this piece by"), strengthSpan(),
                                          lineBreak(), text("Strength cannot fall below"), emphasized("1")},
                          .color = {0xFFE97DD3},
                          .icon = rolePlaying(60010),
                          .isPersistent = true,
                          .mergeType = EffectMergeType::stack,
                          .targetsEnemies = true}) {}

ResilientEffectData::ResilientEffectData()
    : EffectData({.name = "Resilient",
                  .description = {text("When the affected piece would take damage, reduce it by"), strengthSpan()},
                  .color = {0xFF437E64},
                  .icon = solid(63228),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true}) {}

VulnerableEffectData::VulnerableEffectData()
    : TurnLongEffectData(
          {.name = "Vulnerable",
           .description = {text("When the affected piece would take damage, increase it by"), strengthSpan()},
           .color = {0xFFAE557B},
           .icon = solid(63401),
           .isPersistent = true,
           .mergeType = EffectMergeType::stack,
           .targetsEnemies = true}) {}

// The lost strength in the text is the `DecrementEffectStrengthEvent` added by the resolver, so
// the strength works as the number of hits the protector will take.
ProtectedEffectData::ProtectedEffectData()
    : TurnLongEffectData(
          {.name = "Protected",
           .description = {text("When the affected piece would take damage, the piece that applied this "
                                "effect takes it instead"),
                           lineBreak(), text("Loses"), emphasized("1"), text("strength each time the effect triggers")},
           .color = {0xFF3E6073},
           .icon = rolePlaying(59742),
           .isPersistent = true,
           .mergeType = EffectMergeType::stack,
           .targetsAllies = true}) {}

// The damage returned is the strength of this effect, whatever the size of the hit that provoked
// it.
ThornedEffectData::ThornedEffectData()
    : TurnLongEffectData(
          {.name = "Thorned",
           .description = {text("When the affected piece would take damage, also damage the attacker by"),
                           strengthSpan()},
           .color = {0xFF976273},
           .icon = rolePlaying(60080),
           .isPersistent = true,
           .mergeType = EffectMergeType::stack,
           .targetsAllies = true}) {}

// Speed changes move a piece within the turn queue; the text is followed directly by the number.

InstantHasteEffectData::InstantHasteEffectData()
    : EffectData({.name = "Haste",
                  .description = {text("Instantly increases the affected piece's speed by "), strengthSpan()},
                  .color = {0xFFDBA912},
                  .icon = solid(61671),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

// The strength is stored as a positive number, as the text shows it; the resolver turns it into a
// negative speed change.
InstantSlownessEffectData::InstantSlownessEffectData()
    : EffectData({.name = "Slowness",
                  .description = {text("Instantly decreases the affected piece's speed by "), strengthSpan()},
                  .color = {0xFF6D5137},
                  .icon = regular(62036),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

// Statuses that work at every turn start.

RegrowthEffectData::RegrowthEffectData()
    : EffectData({.name = "Regrowth",
                  .description = {text("Heals the affected piece by"), strengthSpan(), text("at the start of the turn"),
                                  lineBreak(), text("Loses"), emphasized("1"), text("strength each turn")},
                  .color = {0xFF277E1F},
                  .icon = solid(62907),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

// With strength 3 and nothing else changing it, three turn starts deal 3, 2 and 1 damage, 6 in
// total.
PoisonEffectData::PoisonEffectData()
    : EffectData({.name = "Poison",
                  .description = {text("At the start of the turn, damages this piece by"), strengthSpan(), lineBreak(),
                                  text("Loses"), emphasized("1"), text("strength each turn")},
                  .color = {0xFF7D37A9},
                  .icon = rolePlaying(60095),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true}) {}

// The limit is printed from `lethalStrength`, the same constant the resolver tests, so text and
// rule stay equal. The comma is part of the emphasised span to keep it attached to the number.
CurseEffectData::CurseEffectData()
    : EffectData({.name = "Curse",
                  .description = {text("Effect strength increases each turn by"), emphasized("1"), lineBreak(),
                                  text("Once the strength reaches"), emphasized(std::to_string(lethalStrength) + ","),
                                  text("the affected piece instantly dies")},
                  .color = {0xFF222222},
                  .icon = solid(62796),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true}) {}

// Recall and the economy effects do not add up: a second application keeps the larger strength.

RecallEffectData::RecallEffectData()
    : EffectData({.name = "Recall",
                  .description = {text("The affected piece returns the player's inventory"), lineBreak(),
                                  text("If there is no more space, the piece disappears"), lineBreak(),
                                  text("Does not affect the king piece")},
                  .color = {0xFF3CBDB6},
                  .icon = solid(61666),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::max,
                  .targetsAllies = true}) {}

IncomeEffectData::IncomeEffectData()
    : EffectData({.name = "Income",
                  .description = {text("Gain"), strengthSpan(), text("extra pawns when an enemy piece dies")},
                  .color = {0xFFB35431},
                  .icon = solid(61654),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::max,
                  .targetsAllies = true}) {}

VaultEffectData::VaultEffectData()
    : EffectData({.name = "Vault",
                  .description = {text("Lose"), strengthSpan(),
                                  text("pawns when the affected piece is removed from the board")},
                  .color = {0xFF744E44},
                  .icon = solid(58053),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::max,
                  .targetsAllies = true}) {}

// ---- Behaviour.

namespace {

// Whether `piece` is the very piece the effect is on.
bool isOn(const PiecePtr& piece, const AppliedEffect& effect) { return piece && piece == effect.target(); }

// The signal of an instant effect of kind `Kind` that has just been applied to this effect's piece.
template <class Kind>
bool isInstantOn(const InstantEffectEvent& event, const AppliedEffect& effect) {
    // `isOn` comes first and is false for a null target, so after this check a resolver may use
    // `event->target` freely. The kind is read from the event's effect, which must not be null.
    return isOn(event.target, effect) && event.effect->data->is<Kind>();
}

}  // namespace

EventPtr TurnLongEffectData::resolveEndTurnEvent(const std::shared_ptr<EndTurnEvent>& event,
                                                 const AppliedEffectPtr& effect) const {
    // Every turn end adds the removal, whichever piece the effect sits on. A subclass that
    // overrides this method must add it too, or its status outlives the turn.
    event->addPostEvent(makeEvent<RemoveEffectEvent>(effect));
    return event;
}

EventPtr InstantDamageEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                            const AppliedEffectPtr& effect) const {
    // Leaves alone signals for other pieces and for other kinds of instant effect.
    if (!isInstantOn<InstantDamageEffectData>(*event, *effect)) return event;
    // The source goes along so that effects such as Thorned know whom to answer.
    event->addPostEvent(makeEvent<DamagePieceEvent>(event->source, event->target, event->effect->strength));
    // Without the removal the effect would stay on the piece after its damage was dealt.
    event->addPostEvent(makeEvent<RemoveEffectEvent>(event->effect));
    return event;
}

EventPtr InstantHealEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                          const AppliedEffectPtr& effect) const {
    if (!isInstantOn<InstantHealEffectData>(*event, *effect)) return event;
    // Unlike damage, a heal event names no source: who applied the effect makes no difference to
    // it.
    event->addPostEvent(makeEvent<HealPieceEvent>(event->target, event->effect->strength));
    event->addPostEvent(makeEvent<RemoveEffectEvent>(event->effect));
    return event;
}

EventPtr InstantShieldEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                            const AppliedEffectPtr& effect) const {
    if (!isInstantOn<InstantShieldEffectData>(*event, *effect)) return event;
    event->addPostEvent(makeEvent<ShieldPieceEvent>(event->target, event->effect->strength));
    event->addPostEvent(makeEvent<RemoveEffectEvent>(event->effect));
    return event;
}

EventPtr InstantLeechEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                           const AppliedEffectPtr& effect) const {
    if (!isInstantOn<InstantLeechEffectData>(*event, *effect)) return event;
    // Read once so that both halves use the same number.
    const int strength = event->effect->strength;
    event->addPostEvent(makeEvent<DamagePieceEvent>(event->source, event->target, strength));
    // The healing follows the strength and not the damage that finally lands: at strength 4 the
    // source is healed by 4 even if Resilient lowers the hit to 1. Without a source only the
    // damage remains.
    if (event->source) event->addPostEvent(makeEvent<HealPieceEvent>(event->source, strength));
    event->addPostEvent(makeEvent<RemoveEffectEvent>(event->effect));
    return event;
}

EventPtr EmpowerEffectData::resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& event,
                                                  const AppliedEffectPtr& effect) const {
    // Looks at who applies the new effect, not at who receives it, since Empower sits on the
    // acting piece.
    if (!isOn(event->source, *effect)) return event;
    // Replaces the event by one with the same kind, source and target but a higher strength: 3
    // with Empower 2 becomes 5. The kind is not checked, so anything the piece applies is raised,
    // another Empower included. The saturating sum keeps very large strengths from overflowing.
    return makeEvent<AddEffectEvent>(*event->effectData, event->source, event->target,
                                     saturatingAdd(event->strength, effect->strength));
}

EventPtr WeakEffectData::resolveAddEffectEvent(const std::shared_ptr<AddEffectEvent>& event,
                                               const AppliedEffectPtr& effect) const {
    if (!isOn(event->source, *effect)) return event;
    // 5 under Weak 2 becomes 3; 2 under Weak 4 would be -2 and is raised to 1, so a weakened
    // effect is still applied.
    return makeEvent<AddEffectEvent>(*event->effectData, event->source, event->target,
                                     std::max(saturatingSubtract(event->strength, effect->strength), 1));
}

// Its description promises the reduction and nothing more, so it is the mirror of Vulnerable,
// floored at 0: a hit it swallows whole still happens (shields, Regrowth and hit-backs see it).
EventPtr ResilientEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                      const AppliedEffectPtr& effect) const {
    if (!isOn(event->target, *effect)) return event;
    // A hit of 5 against strength 2 becomes 3, and a hit of 3 against strength 5 becomes 0. The
    // floor keeps a negative amount from travelling on as damage.
    return event->withAmount(std::max(saturatingSubtract(event->amount, effect->strength), 0));
}

EventPtr VulnerableEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                       const AppliedEffectPtr& effect) const {
    if (!isOn(event->target, *effect)) return event;
    // A hit of 4 with strength 3 becomes 7; the sum stops at the limit of its type instead of
    // wrapping round to a negative amount.
    return event->withAmount(saturatingAdd(event->amount, effect->strength));
}

// The hit becomes nothing here and a hit on the protector that no protection may take over again,
// so two pieces that protect each other cannot pass it back and forth.
EventPtr ProtectedEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                      const AppliedEffectPtr& effect) const {
    // A hit that was already taken over carries `allowsRedirect` as false and lands where it is.
    if (!isOn(event->target, *effect) || !event->allowsRedirect) return event;
    const PiecePtr protector = effect->source();
    // With no protector left alive the piece takes the hit itself, and the effect loses no
    // strength.
    if (!protector || !protector->alive) return event;
    // Stands in for the original hit, so the protected piece is not damaged; the redirected hit
    // and the strength loss hang on it as post events. The amount passed on is the one the event
    // holds at this point, including changes made by effects that resolved it earlier. `isHitBack`
    // is copied so that a redirected answer from Thorned still counts as an answer and does not
    // provoke another.
    auto redirected = makeEvent<VoidEvent>();
    redirected->addPostEvent(
        makeEvent<DamagePieceEvent>(event->source, protector, event->amount,
                                    DamageOptions{.allowsRedirect = false, .isHitBack = event->isHitBack}));
    // One strength is spent per hit taken over, whatever its size.
    redirected->addPostEvent(makeEvent<DecrementEffectStrengthEvent>(effect));
    return redirected;
}

// A hit-back is marked and provokes none in turn, which bounds an exchange between two Thorned
// pieces at one answer.
EventPtr ThornedEffectData::resolveDamagePieceEvent(const std::shared_ptr<DamagePieceEvent>& event,
                                                    const AppliedEffectPtr& effect) const {
    // Damage without a source, such as Poison's, has nobody to answer.
    if (!isOn(event->target, *effect) || !event->source || event->isHitBack) return event;
    // Source and target swap places: the piece that was hit now strikes the attacker. The original
    // hit is returned as it was, so Thorned reduces nothing.
    event->addPostEvent(
        makeEvent<DamagePieceEvent>(event->target, event->source, effect->strength, DamageOptions{.isHitBack = true}));
    return event;
}

EventPtr InstantHasteEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                           const AppliedEffectPtr& effect) const {
    // The speed belongs to pieces on the board, so others get no speed change. The order of the
    // tests matters: `isInstantOn` has ruled out a null target before `asBoardPiece` is called on
    // it.
    if (!isInstantOn<InstantHasteEffectData>(*event, *effect) || !event->target->asBoardPiece()) return event;
    event->addPostEvent(makeEvent<ChangePieceSpeedEvent>(event->target, effect->strength));
    event->addPostEvent(makeEvent<RemoveEffectEvent>(event->effect));
    return event;
}

EventPtr InstantSlownessEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                              const AppliedEffectPtr& effect) const {
    if (!isInstantOn<InstantSlownessEffectData>(*event, *effect) || !event->target->asBoardPiece()) return event;
    // Strength 2 becomes a change of -2. Subtracting from 0 with saturation avoids the overflow
    // that plain negation has for the smallest integer.
    event->addPostEvent(makeEvent<ChangePieceSpeedEvent>(event->target, saturatingSubtract(0, effect->strength)));
    event->addPostEvent(makeEvent<RemoveEffectEvent>(event->effect));
    return event;
}

EventPtr RegrowthEffectData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                                   const AppliedEffectPtr& effect) const {
    // An effect whose piece no longer exists does nothing.
    if (PiecePtr piece = effect->target()) {
        // The strength is read now, before the decrement added next is carried out, so Regrowth 3
        // heals 3 this turn and 2 the next. `piece` is moved from here and must not be used below.
        event->addPostEvent(makeEvent<HealPieceEvent>(std::move(piece), effect->strength));
        event->addPostEvent(makeEvent<DecrementEffectStrengthEvent>(effect));
    }
    return event;
}

EventPtr PoisonEffectData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                                 const AppliedEffectPtr& effect) const {
    if (PiecePtr piece = effect->target()) {
        // The source is null on purpose in this call: the hit belongs to no attacker, so Thorned
        // on the poisoned piece does not strike back at whoever applied the poison.
        event->addPostEvent(makeEvent<DamagePieceEvent>(nullptr, std::move(piece), effect->strength));
        // Created after the damage event, which already holds this turn's strength.
        event->addPostEvent(makeEvent<DecrementEffectStrengthEvent>(effect));
    }
    return event;
}

EventPtr CurseEffectData::resolveBeginTurnEvent(const std::shared_ptr<BeginTurnEvent>& event,
                                                const AppliedEffectPtr& effect) const {
    // Only raises the strength; whether the piece dies is decided in `resolveUpdateEffectEvent`,
    // so a Curse strengthened in some other way is checked by the same rule.
    event->addPostEvent(makeEvent<IncrementEffectStrengthEvent>(effect));
    return event;
}

EventPtr CurseEffectData::resolveUpdateEffectEvent(const std::shared_ptr<UpdateEffectEvent>& event,
                                                   const AppliedEffectPtr& effect) const {
    // Reacts to updates of this very effect, not of other Curses. The comparison accepts values
    // beyond the limit as well, since a strength that jumps past `lethalStrength` must still kill.
    if (event->effect != effect || effect->strength < lethalStrength) return event;
    // The kill names the piece that applied the Curse as its source, and is skipped if the cursed
    // piece is already gone.
    if (PiecePtr piece = effect->target())
        event->addPostEvent(makeEvent<KillPieceEvent>(effect->source(), std::move(piece)));
    return event;
}

EventPtr RecallEffectData::resolveInstantEffectEvent(const std::shared_ptr<InstantEffectEvent>& event,
                                                     const AppliedEffectPtr& effect) const {
    // Compares the effect itself and not just its kind, so each Recall answers its own signal
    // alone.
    if (event->effect != effect) return event;
    const PiecePtr piece = effect->target();
    // Null for a missing piece, for a king, and for a piece that `boardPieceOf` does not find on
    // the board. The null test comes first because `isKing` needs a real piece.
    BoardPiecePtr onBoard = piece && !isKing(*piece) ? boardPieceOf(piece) : nullptr;
    // Exactly one of the two follows: the piece is recalled, or the effect is removed because it
    // has nothing to recall.
    if (onBoard)
        event->addPostEvent(makeEvent<RecallPieceEvent>(std::move(onBoard)));
    else
        event->addPostEvent(makeEvent<RemoveEffectEvent>(effect));
    return event;
}

EventPtr IncomeEffectData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event,
                                                 const AppliedEffectPtr& effect) const {
    // No `isOn` check, on purpose different from Vault: the death of any piece that is not the
    // player's pays out, wherever the Income effect sits. The amount is the strength, on top of
    // any other reward.
    if (!event->target->isPlayerPiece()) event->addPostEvent(makeEvent<GainPawnsEvent>(effect->strength));
    return event;
}

EventPtr VaultEffectData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event,
                                                const AppliedEffectPtr& effect) const {
    // Charges the strength in pawns only when the killed piece is the one carrying this effect;
    // other deaths pass unchanged.
    if (isOn(event->target, *effect)) event->addPostEvent(makeEvent<SpendPawnsEvent>(effect->strength));
    return event;
}

const EffectDataService& EffectDataService::instance() {
    // Created on first use and shared by all callers from then on.
    static const EffectDataService service;
    return service;
}

// Holds pointers to the kind objects without owning them. A new effect class has to be added here
// as well, or it will be missing from `effects`.
EffectDataService::EffectDataService()
    : effects{&kind<MovementEffectData>(),      &kind<SpawnEffectData>(),
              &kind<InstantDamageEffectData>(), &kind<InstantHealEffectData>(),
              &kind<InstantShieldEffectData>(), &kind<InstantLeechEffectData>(),
              &kind<EmpowerEffectData>(),       &kind<WeakEffectData>(),
              &kind<ResilientEffectData>(),     &kind<VulnerableEffectData>(),
              &kind<ProtectedEffectData>(),     &kind<ThornedEffectData>(),
              &kind<InstantHasteEffectData>(),  &kind<InstantSlownessEffectData>(),
              &kind<RegrowthEffectData>(),      &kind<PoisonEffectData>(),
              &kind<CurseEffectData>(),         &kind<RecallEffectData>(),
              &kind<IncomeEffectData>(),        &kind<VaultEffectData>()} {}

}  // namespace vorrald
