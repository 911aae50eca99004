#pragma once

#include <vector>

#include "kinds/effect_data.h"
#include "kinds/kind.h"

namespace vorrald {

// The effect kinds. Their values are set in effects.cpp; what an applied effect does is an
// override of a resolver operation in its class.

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

class InstantDamageEffectData final : public EffectData {
public:
    InstantDamageEffectData();
};

class InstantHealEffectData final : public EffectData {
public:
    InstantHealEffectData();
};

class InstantShieldEffectData final : public EffectData {
public:
    InstantShieldEffectData();
};

class InstantLeechEffectData final : public EffectData {
public:
    InstantLeechEffectData();
};

class EmpowerEffectData final : public EffectData {
public:
    EmpowerEffectData();
};

class WeakEffectData final : public EffectData {
public:
    WeakEffectData();
};

class ResilientEffectData final : public EffectData {
public:
    ResilientEffectData();
};

class VulnerableEffectData final : public EffectData {
public:
    VulnerableEffectData();
};

class ProtectedEffectData final : public EffectData {
public:
    ProtectedEffectData();
};

class ThornedEffectData final : public EffectData {
public:
    ThornedEffectData();
};

class InstantHasteEffectData final : public EffectData {
public:
    InstantHasteEffectData();
};

class InstantSlownessEffectData final : public EffectData {
public:
    InstantSlownessEffectData();
};

class RegrowthEffectData final : public EffectData {
public:
    RegrowthEffectData();
};

class PoisonEffectData final : public EffectData {
public:
    PoisonEffectData();
};

class CurseEffectData final : public EffectData {
public:
    CurseEffectData();
};

class RecallEffectData final : public EffectData {
public:
    RecallEffectData();
};

class IncomeEffectData final : public EffectData {
public:
    IncomeEffectData();
};

class VaultEffectData final : public EffectData {
public:
    VaultEffectData();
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
