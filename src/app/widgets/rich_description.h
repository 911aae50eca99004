#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "kinds/spans.h"

namespace vorrald {

class EffectData;
class PlayerPieceData;

// One element of a rich description's paragraph, in reading order. Texts are split into words so
// the paragraph can wrap between them; chips sit inline.
struct DescriptionPart {
    // A line break ends a sentence and leaves a gap; a new line (a text that begins with a line feed)
    // only starts the next line.
    enum class Kind { word, effect, piece, lineBreak, newLine };

    Kind kind = Kind::word;
    QString text;
    // Drawn in the heaviest weight (emphasized text, the strength "X").
    bool heavy = false;
    // A space separates this part from the one before it on its line.
    bool spaceBefore = false;
    const EffectData* effect = nullptr;
    std::optional<int> strength;
    const PlayerPieceData* piece = nullptr;
};

// The paragraph of a description, one sentence per line-break group: a space between spans, a full
// stop after the last span and before every line break, and after each line break a new line
// below a gap.
std::vector<DescriptionPart> assembleDescription(const Description& spans);

// The paragraph as plain text, chips by their names (an effect chip with its strength first).
QString descriptionText(const std::vector<DescriptionPart>& parts);

}  // namespace vorrald
