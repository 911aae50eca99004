#pragma once

#include <string>
#include <typeinfo>

#include "basics/piece_fwd.h"
#include "events/event_resolver.h"
#include "kinds/appearance.h"
#include "kinds/effect_merge_type.h"
#include "kinds/kind.h"
#include "kinds/spans.h"

namespace vorrald {

struct EffectTraits {
    std::string name{};
    Description description{};
    Argb color{};
    Glyph icon{};
    bool isPersistent = false;
    EffectMergeType mergeType = EffectMergeType::stack;
    bool targetsEnemies = false;
    bool targetsAllies = false;
};

// An immutable effect kind, one instance per class, compared by class. A kind is also the
// resolver of its applied effects (the context is the applied effect), so the behaviour of an
// effect is an override of a resolver operation.
class EffectData : public EventResolver<const AppliedEffectPtr&> {
public:
    EffectData(const EffectData&) = delete;
    EffectData& operator=(const EffectData&) = delete;

    const std::string name;
    const Description description;
    const Argb color;
    const Glyph icon;
    // Stays on the piece as a visible status.
    const bool isPersistent;
    const EffectMergeType mergeType;
    const bool targetsEnemies;
    const bool targetsAllies;

    bool sameKind(const EffectData& other) const { return typeid(*this) == typeid(other); }
    // Every kind class has one instance (see `kind`), so the instance tells the class; comparing
    // type names costs a string comparison whenever the classes differ.
    template <class Kind>
    bool is() const {
        return this == &kind<Kind>();
    }
    // Neither side: the effect only marks tiles (Movement, Spawn).
    bool targetsTilesOnly() const { return !targetsEnemies && !targetsAllies; }

protected:
    explicit EffectData(EffectTraits traits);
};

}  // namespace vorrald
