/*
 * Turns usage counts into graph segments and keeps the drawable list that QML reads. One shared
 * routine sorts, filters and gathers; the piece and effect variants differ only in that an unknown
 * name is skipped for pieces and throws for effects. Each setter stores its value, signals the
 * change and rebuilds, which has no effect while QML is still setting the object up. A rebuild
 * picks the variant by kind, then looks each name up again for its icon and colour.
 */
#include "widgets/usage_graph.h"

#include <algorithm>

#include "util/logger.h"
#include "view_services.h"
#include "content/effects.h"
#include "content/piece_data_service.h"
#include "kinds/effect_data.h"
#include "kinds/piece_data.h"
#include "catalog/kind_catalog.h"

namespace vorrald {

namespace {

// The segment of a graph this wide must be at least about this wide to be read.
constexpr double narrowestSegment = 32;

const PlayerPieceData* findPlayerPiece(std::string_view name) {
    for (const PlayerPieceData* piece : PieceDataService::instance().playerPieces())
        if (piece->name == name) return piece;
    return nullptr;
}

const EffectData* findEffect(std::string_view name) {
    for (const EffectData* effect : EffectDataService::instance().effects)
        if (effect->name == name) return effect;
    return nullptr;
}

bool isPlayerPieceName(std::string_view name) { return findPlayerPiece(name) != nullptr; }

}  // namespace

std::vector<UsageGraphSegment> usageGraphSegments(std::vector<UsageCounts::Entry> entries, double width,
                                                  const std::function<bool(std::string_view)>& isKnown) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<UsageGraphSegment> segments;
    std::int64_t shown = 0;
    std::int64_t rest = 0;
    for (const auto& [name, count] : entries) {
        // Left out before the width test, so an unknown name adds to neither the shown sum nor the
        // rest.
        if (!isKnown(name)) continue;
        // shown / count > width / 32, without dividing by a count of 0 (which shows only first).
        const bool tooNarrow = double(shown) * narrowestSegment > width * double(count);
        // At width 320, counts 100, 50, 10 and 5 show the first two (100 * 32 is below 320 * 50);
        // then 150 * 32 = 4800 exceeds 3200 and 1600, so the rest is 15. Once one entry is too
        // narrow, the sum stands still and counts only fall, so the later ones join it too.
        if (tooNarrow) {
            rest += count;
        } else {
            segments.push_back({name, count});
            shown += count;
        }
    }
    if (rest > 0) segments.push_back({{}, rest});
    return segments;
}

std::vector<UsageGraphSegment> pieceUsageSegments(const UsageCounts& usage, double width) {
    return usageGraphSegments(usage.entries(), width, isPlayerPieceName);
}

std::vector<UsageGraphSegment> effectUsageSegments(const UsageCounts& usage, double width) {
    return usageGraphSegments(usage.entries(), width, [](std::string_view name) {
        // Entries arrive sorted, so the message names the unknown key with the largest count.
        if (!findEffect(name)) throw UnknownUsageName("no effect is named \"" + std::string(name) + "\"");
        return true;
    });
}

void UsageGraphSegments::setUsage(const UsageList& usage) {
    if (usage_ == usage) return;
    usage_ = usage;
    Q_EMIT inputChanged();
    rebuild();
}

void UsageGraphSegments::setKind(const QString& kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    Q_EMIT inputChanged();
    rebuild();
}

void UsageGraphSegments::setWidth(double width) {
    if (width_ == width) return;
    width_ = width;
    Q_EMIT inputChanged();
    rebuild();
}

void UsageGraphSegments::componentComplete() {
    // Must be cleared first, or the rebuild would return at once.
    building_ = false;
    rebuild();
}

void UsageGraphSegments::rebuild() {
    // An object made from C++ without classBegin has the flag unset and rebuilds at every changed
    // property.
    if (building_) return;
    const UsageCounts usage = usage_.counts();
    const bool effects = kind_ == QStringLiteral("effect");
    std::vector<UsageGraphSegment> segments;
    if (!effects) {
        segments = pieceUsageSegments(usage, width_);
    } else {
        try {
            segments = effectUsageSegments(usage, width_);
        } catch (const UnknownUsageName& error) {
            // The graph still shows the names it knows; the fault goes to the log.
            loggerOf(*this).log(LogLevel::warning, error.what(), "EffectUsageGraph");
            // The throw came before the assignment, so this computes the whole list again with a
            // filter that skips.
            segments = usageGraphSegments(usage.entries(), width_, [](std::string_view name) { return findEffect(name) != nullptr; });
        }
    }

    QList<UsageSegmentView> list;
    for (const UsageGraphSegment& segment : segments) {
        UsageSegmentView view{.name = QString::fromStdString(segment.name), .value = double(segment.value), .isRest = segment.isRest()};
        if (segment.isRest()) {
            // The rest stands for many kinds: no icon or colour of its own.
        } else if (effects) {
            const EffectData* effect = findEffect(segment.name);
            // Not null: a named segment has passed this same lookup as its filter.
            view.icon = KindCatalog::iconOf(effect->icon);
            view.color = QColor::fromRgba(effect->color.value);
        } else {
            view.icon = KindCatalog::iconOf(findPlayerPiece(segment.name)->buildGraphic().glyph);
        }
        list.push_back(view);
    }
    // A new width often leaves the segments as they were, and then no signal goes out.
    if (list == segments_) return;
    segments_ = list;
    Q_EMIT segmentsChanged();
}

}  // namespace vorrald
