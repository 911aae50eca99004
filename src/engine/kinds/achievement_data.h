#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "kinds/appearance.h"
#include "kinds/spans.h"

namespace vorrald {

struct RoundTally;

struct AchievementTraits {
    std::string name{};
    std::string badgeText{};
    Description description{};
    int target = 1;
    Glyph icon{};
};

// The icon of an achievement, drawn as text; without a colour it takes the surrounding icon colour.
struct AchievementGraphic {
    Glyph glyph;
    std::optional<Argb> color;
    friend bool operator==(const AchievementGraphic&, const AchievementGraphic&) = default;
};

// An immutable achievement kind, one instance per class. `name` is the achievement's identity and
// its key in the save file; progress is complete at `target`.
class AchievementData {
public:
    AchievementData(const AchievementData&) = delete;
    AchievementData& operator=(const AchievementData&) = delete;
    virtual ~AchievementData() = default;

    const std::string name;
    // The short label in the corner of the achievement's tile.
    const std::string badgeText;
    const Description description;
    const int target;
    const Glyph icon;

    // The progress (0 or more) that a round earns, from the round's tally, which the holder counts
    // once for all achievements.
    virtual std::int64_t progressFrom(const RoundTally& round) const = 0;

    AchievementGraphic buildGraphic(std::optional<Argb> color = std::nullopt) const { return {icon, color}; }

    bool sameKind(const AchievementData& other) const { return typeid(*this) == typeid(other); }
    friend bool operator==(const AchievementData& a, const AchievementData& b) {
        return a.sameKind(b) && a.name == b.name;
    }

protected:
    explicit AchievementData(AchievementTraits traits)
        : name(std::move(traits.name)), badgeText(std::move(traits.badgeText)),
          description(std::move(traits.description)), target(traits.target), icon(traits.icon) {}
};

// Hashes a definition by its name, matching its equality.
struct AchievementDataHash {
    std::size_t operator()(const AchievementData& data) const { return std::hash<std::string>{}(data.name); }
};

}  // namespace vorrald
