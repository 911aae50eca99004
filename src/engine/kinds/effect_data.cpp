/*
 * Builds the constant fields of an effect kind from its traits, moving the strings and copying the
 * plain values.
 */
#include "kinds/effect_data.h"

namespace vorrald {

EffectData::EffectData(EffectTraits traits)
    : name(std::move(traits.name)), description(std::move(traits.description)), color(traits.color), icon(traits.icon),
      isPersistent(traits.isPersistent), mergeType(traits.mergeType), targetsEnemies(traits.targetsEnemies),
      targetsAllies(traits.targetsAllies) {}

}  // namespace vorrald
