/*
 * Flattens a description's spans into words, chips and breaks, and turns such a list back into
 * plain text. Assembly walks the spans once and hands each to a visitor, telling it whether a
 * space is due before the span. Full stops come from two places: the visitor writes one for a line
 * break span, and the assembling loop writes one after a last span of another kind. Spacing is
 * settled during assembly, so the plain text only follows each part's flag.
 */
#include "widgets/rich_description.h"

#include <QStringList>
#include <type_traits>

#include "kinds/effect_data.h"
#include "kinds/piece_data.h"

namespace vorrald {

namespace {

bool isLineBreak(const SpanData& span) { return std::holds_alternative<LineBreakSpanData>(span); }

DescriptionPart word(QString text, bool heavy, bool spaceBefore) {
    DescriptionPart part;
    part.text = std::move(text);
    part.heavy = heavy;
    part.spaceBefore = spaceBefore;
    return part;
}

// Appends the parts of one span; `spaceBefore` says whether the span follows another on its line.
void appendSpan(std::vector<DescriptionPart>& parts, const SpanData& span, bool spaceBefore) {
    std::visit(
        [&](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, TextSpanData>) {
                QString text = QString::fromStdString(s.text);
                // A text that begins with a line feed starts a new line, without ending the
                // sentence before it.
                if (text.startsWith(u'\n')) {
                    DescriptionPart part;
                    part.kind = DescriptionPart::Kind::newLine;
                    parts.push_back(part);
                    // Only the first line feed is taken off; a later one stays inside its word,
                    // because the split below is at spaces alone.
                    text.remove(0, 1);
                    spaceBefore = false;
                }
                const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
                // Only the first word depends on the span's position: "gain  two" after another
                // span gives both words a space before them, at the start of a line only "two".
                for (qsizetype i = 0; i < words.size(); ++i)
                    parts.push_back(word(words[i], s.emphasized, i > 0 || spaceBefore));
            } else if constexpr (std::is_same_v<S, StrengthSpanData>) {
                parts.push_back(word(QStringLiteral("X"), true, spaceBefore));
            } else if constexpr (std::is_same_v<S, EffectSpanData>) {
                DescriptionPart part;
                part.kind = DescriptionPart::Kind::effect;
                part.effect = s.effect;
                part.strength = s.strength;
                part.spaceBefore = spaceBefore;
                parts.push_back(part);
            } else if constexpr (std::is_same_v<S, PieceSpanData>) {
                DescriptionPart part;
                part.kind = DescriptionPart::Kind::piece;
                part.piece = s.piece;
                part.spaceBefore = spaceBefore;
                parts.push_back(part);
            } else {
                // Line break spans land here, as would a span type without a branch of its own.
                parts.push_back(word(QStringLiteral("."), false, false));
                DescriptionPart part;
                part.kind = DescriptionPart::Kind::lineBreak;
                parts.push_back(part);
            }
        },
        span);
}

}  // namespace

std::vector<DescriptionPart> assembleDescription(const Description& spans) {
    std::vector<DescriptionPart> parts;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The first span and one after a line break start a line, so they get no leading space.
        const bool followsOnLine = i > 0 && !isLineBreak(spans[i - 1]);
        appendSpan(parts, spans[i], followsOnLine);
        const bool last = i + 1 == spans.size();
        // A description that ends in a line break already has its stop from the visitor; an empty
        // one gets none, as the loop never runs.
        if (last && !isLineBreak(spans[i])) parts.push_back(word(QStringLiteral("."), false, false));
    }
    return parts;
}

QString descriptionText(const std::vector<DescriptionPart>& parts) {
    QString text;
    for (const DescriptionPart& part : parts) {
        if (part.spaceBefore) text += u' ';
        switch (part.kind) {
            case DescriptionPart::Kind::word: text += part.text; break;
            case DescriptionPart::Kind::effect:
                if (part.strength) text += QString::number(*part.strength) + u' ';
                text += QString::fromStdString(part.effect->name);
                break;
            case DescriptionPart::Kind::piece: text += QString::fromStdString(part.piece->name); break;
            case DescriptionPart::Kind::lineBreak:
            case DescriptionPart::Kind::newLine: text += u'\n'; break;
        }
    }
    return text;
}

}  // namespace vorrald
