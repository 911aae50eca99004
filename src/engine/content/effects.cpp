#include "content/effects.h"

#include "content/glyphs.h"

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

InstantHealEffectData::InstantHealEffectData()
    : EffectData({.name = "Heal",
                  .description = {text("Instantly heals the affected piece by"), strengthSpan(), lineBreak(),
                                  text("Cannot heal over the piece's maximum HP")},
                  .color = {0xFF37B749},
                  .icon = solid(61444),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

InstantShieldEffectData::InstantShieldEffectData()
    : EffectData({.name = "Shield",
                  .description = {text("Instantly adds"), strengthSpan(), text("temporary shields to the affected piece"),
                                  lineBreak(), text("Shield effectively acts as bonus HP")},
                  .color = {0xFF2B93B1},
                  .icon = solid(61746),
                  .isPersistent = false,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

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
    : EffectData({.name = "Empower",
                  .description = {text("Empowers all effects applied by this piece by"), strengthSpan()},
                  .color = {0xFFFF8325},
                  .icon = solid(63198),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

WeakEffectData::WeakEffectData()
    : EffectData({.name = "Weak",
                  .description = {text("Weakens all effects applied by this piece by"), strengthSpan(), lineBreak(),
                                  text("Strength cannot fall below"), emphasized("1")},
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
    : EffectData({.name = "Vulnerable",
                  .description = {text("When the affected piece would take damage, increase it by"), strengthSpan()},
                  .color = {0xFFAE557B},
                  .icon = solid(63401),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true}) {}

ProtectedEffectData::ProtectedEffectData()
    : EffectData({.name = "Protected",
                  .description = {text("When the affected piece would take damage, the piece that applied this "
                                       "effect takes it instead"),
                                  lineBreak(), text("Loses"), emphasized("1"),
                                  text("strength each time the effect triggers")},
                  .color = {0xFF3E6073},
                  .icon = rolePlaying(59742),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsAllies = true}) {}

ThornedEffectData::ThornedEffectData()
    : EffectData({.name = "Thorned",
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

PoisonEffectData::PoisonEffectData()
    : EffectData({.name = "Poison",
                  .description = {text("At the start of the turn, damages this piece by"), strengthSpan(), lineBreak(),
                                  text("Loses"), emphasized("1"), text("strength each turn")},
                  .color = {0xFF7D37A9},
                  .icon = rolePlaying(60095),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::stack,
                  .targetsEnemies = true}) {}

CurseEffectData::CurseEffectData()
    : EffectData({.name = "Curse",
                  .description = {text("Effect strength increases each turn by"), emphasized("1"), lineBreak(),
                                  text("Once the strength reaches"), emphasized("5,"),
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
                  .description = {text("Lose"), strengthSpan(), text("pawns when the affected piece is removed from the board")},
                  .color = {0xFF744E44},
                  .icon = solid(58053),
                  .isPersistent = true,
                  .mergeType = EffectMergeType::max,
                  .targetsAllies = true}) {}

const EffectDataService& EffectDataService::instance() {
    static const EffectDataService service;
    return service;
}

EffectDataService::EffectDataService()
    : effects{&kind<MovementEffectData>(),     &kind<SpawnEffectData>(),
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
