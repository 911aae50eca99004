#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridges/record_views.h"
#include "profile/statistics.h"

namespace vorrald {

// One segment of a usage graph: a kind's count, or (with no name) the counts gathered at the end
// because their segments would have been too narrow to read.
struct UsageGraphSegment {
    std::string name;
    std::int64_t value = 0;

    bool isRest() const { return name.empty(); }
    friend bool operator==(const UsageGraphSegment&, const UsageGraphSegment&) = default;
};

// A usage key that names no effect kind: the stored names come from the effect catalogue, so the
// profile or the caller is at fault.
class UnknownUsageName : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The segments of a graph `width` units wide. Entries go largest count first (equal counts keep
// their order); `isKnown` rejects names to leave out. Walking that order with S, the sum shown so
// far, an entry whose segment would be narrower than about 32 units (S / count > width / 32) joins
// a final rest segment instead; a graph therefore always shows its leaders and never a sliver.
std::vector<UsageGraphSegment> usageGraphSegments(std::vector<UsageCounts::Entry> entries, double width,
                                                  const std::function<bool(std::string_view)>& isKnown);
// Keys that name no player piece kind are left out.
std::vector<UsageGraphSegment> pieceUsageSegments(const UsageCounts& usage, double width);
// A key that names no effect kind throws UnknownUsageName.
std::vector<UsageGraphSegment> effectUsageSegments(const UsageCounts& usage, double width);

// A segment as the usage graph views draw it: a kind's name, icon and (for effects) colour, or the
// rest, which has neither.
struct UsageSegmentView {
    Q_GADGET
    QML_VALUE_TYPE(usageSegment)
    Q_PROPERTY(QString name MEMBER name)
    // A QML number, as the record's counts are.
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(bool isRest MEMBER isRest)
    Q_PROPERTY(vorrald::KindIcon icon MEMBER icon)
    // An effect's own colour; invalid for pieces and the rest.
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString name;
    double value = 0;
    bool isRest = false;
    KindIcon icon;
    QColor color;
    bool operator==(const UsageSegmentView&) const = default;
};

// The segments for the usage graph views: set `usage`, `kind` ("piece" or "effect") and `width`;
// read `segments`. A usage name that no effect kind has goes to the log of the engine that made
// the graph (`loggerOf`).
class UsageGraphSegments : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(vorrald::UsageList usage READ usage WRITE setUsage NOTIFY inputChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY inputChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY inputChanged)
    Q_PROPERTY(QList<vorrald::UsageSegmentView> segments READ segments NOTIFY segmentsChanged)

public:
    using QObject::QObject;

    UsageList usage() const { return usage_; }
    void setUsage(const UsageList& usage);
    QString kind() const { return kind_; }
    void setKind(const QString& kind);
    double width() const { return width_; }
    void setWidth(double width);
    QList<UsageSegmentView> segments() const { return segments_; }

    // Built from QML, the segments wait for every property, so that no half-set input (effect
    // names read as pieces) is ever looked up.
    void classBegin() override { building_ = true; }
    void componentComplete() override;

Q_SIGNALS:
    void inputChanged();
    void segmentsChanged();

private:
    void rebuild();

    UsageList usage_;
    QString kind_ = QStringLiteral("piece");
    double width_ = 0;
    QList<UsageSegmentView> segments_;
    bool building_ = false;
};

}  // namespace vorrald
