#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorrald {

class EffectData;
class PlayerPieceData;

// A run of text; emphasized text is drawn in the heaviest weight.
struct TextSpanData {
    std::string text;
    bool emphasized = false;
    friend bool operator==(const TextSpanData&, const TextSpanData&) = default;
};
// Stands for the strength of the effect being described ("X").
struct StrengthSpanData {
    friend bool operator==(StrengthSpanData, StrengthSpanData) = default;
};
// An inline chip of an effect, with a strength when given.
struct EffectSpanData {
    const EffectData* effect = nullptr;
    std::optional<int> strength;
    friend bool operator==(const EffectSpanData&, const EffectSpanData&) = default;
};
// An inline chip of a piece kind.
struct PieceSpanData {
    const PlayerPieceData* piece = nullptr;
    friend bool operator==(const PieceSpanData&, const PieceSpanData&) = default;
};
// Ends a line (drawn as a full stop and a line break).
struct LineBreakSpanData {
    friend bool operator==(LineBreakSpanData, LineBreakSpanData) = default;
};

using SpanData = std::variant<TextSpanData, StrengthSpanData, EffectSpanData, PieceSpanData, LineBreakSpanData>;
// Descriptions compare by value, so that views can tell a changed one from the same one.
using Description = std::vector<SpanData>;

inline SpanData text(std::string value) { return TextSpanData{std::move(value), false}; }
inline SpanData emphasized(std::string value) { return TextSpanData{std::move(value), true}; }
inline SpanData strengthSpan() { return StrengthSpanData{}; }
inline SpanData lineBreak() { return LineBreakSpanData{}; }
inline SpanData effectSpan(const EffectData& effect, std::optional<int> strength = std::nullopt) {
    return EffectSpanData{&effect, strength};
}
inline SpanData pieceSpan(const PlayerPieceData& piece) { return PieceSpanData{&piece}; }

}  // namespace vorrald
