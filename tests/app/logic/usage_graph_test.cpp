/*
 * Checks how usage counts become the segments of a graph. Counts are sorted from the largest down,
 * and segments are shown until one would be too narrow; that one and those after it are gathered
 * into a single nameless rest. Pieces and effects share this rule but differ on unknown names.
 * UsageList holds the sorted counts, and UsageGraphSegments combines a list, a width and a kind
 * into what a view draws.
 */
#include <QTest>

#include "support/test_registry.h"
#include "widgets/usage_graph.h"

using namespace vorrald;

// Makes the types usable as columns of test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(vorrald::UsageCounts)
Q_DECLARE_METATYPE(std::vector<vorrald::UsageGraphSegment>)

namespace vorrald {
// "Scout 50, Rook 30, ... 3", for failure messages.
char* toString(const std::vector<UsageGraphSegment>& segments) {
    // QCOMPARE finds this overload through the namespace of the vector's element type, so it has
    // to stay in vorrald.
    QStringList parts;
    for (const UsageGraphSegment& segment : segments)
        parts << (segment.isRest() ? QStringLiteral("...") : QString::fromStdString(segment.name)) + u' ' + QString::number(segment.value);
    // QTest releases the text with delete[], which fits what qstrdup allocates.
    return qstrdup(qPrintable(parts.join(QStringLiteral(", "))));
}
}  // namespace vorrald

namespace {

// Sets the counts in the order listed, which the checks on ties depend on.
UsageCounts usageOf(std::initializer_list<UsageCounts::Entry> entries) {
    UsageCounts usage;
    for (const auto& [name, count] : entries) usage.set(name, count);
    return usage;
}

using Segments = std::vector<UsageGraphSegment>;

// The gathered tail has no name, just the sum of the counts it replaces.
const UsageGraphSegment rest(std::int64_t value) { return {{}, value}; }

}  // namespace

class UsageGraphTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void piecesShareTheGraphUntilSegmentsGetTooNarrow_data() {
        QTest::addColumn<UsageCounts>("usage");
        QTest::addColumn<double>("width");
        QTest::addColumn<Segments>("segments");

        QTest::newRow("empty: no segments") << UsageCounts{} << 640.0 << Segments{};
        // 640 / 32 = 20: after 50 and 30, 80 / 2 = 40 > 20, so 2 and 1 are gathered.
        QTest::newRow("leaders shown, the tail gathered")
            << usageOf({{"Cannon", 1}, {"Rook", 30}, {"Scout", 50}, {"Bishop", 2}}) << 640.0
            << Segments{{"Scout", 50}, {"Rook", 30}, rest(3)};
        // The limit is now 1280 / 32 = 40. For Bishop 80 / 2 = 40 is not over it, for Cannon 82 /
        // 1 = 82 is, so the rest can stand for a single piece.
        QTest::newRow("a wider graph shows more") << usageOf({{"Scout", 50}, {"Rook", 30}, {"Bishop", 2}, {"Cannon", 1}})
                                                  << 1280.0 << Segments{{"Scout", 50}, {"Rook", 30}, {"Bishop", 2}, rest(1)};
        // S / count = 20 is not more than 20: the segment is still wide enough.
        QTest::newRow("exactly at the limit") << usageOf({{"Scout", 40}, {"Rook", 2}}) << 640.0
                                              << Segments{{"Scout", 40}, {"Rook", 2}};
        // Rook, Scout, Bishop is the order in which they were set, not the alphabet's.
        QTest::newRow("equal counts keep their order") << usageOf({{"Rook", 5}, {"Scout", 5}, {"Bishop", 5}}) << 640.0
                                                       << Segments{{"Rook", 5}, {"Scout", 5}, {"Bishop", 5}};
        // Unknown names are dropped without an error, even when one has the largest count.
        QTest::newRow("a name that is no player piece is left out")
            << usageOf({{"Frog", 90}, {"Scout", 50}, {"Nobody", 40}, {"Rook", 30}}) << 640.0
            << Segments{{"Scout", 50}, {"Rook", 30}};
        // The limit is 0. Nothing comes before the leader, so its 0 / 5 = 0 is not over it; for
        // the next one 5 / 4 is.
        QTest::newRow("a graph not laid out yet shows its leader") << usageOf({{"Scout", 5}, {"Rook", 4}}) << 0.0
                                                                   << Segments{{"Scout", 5}, rest(4)};
    }

    void piecesShareTheGraphUntilSegmentsGetTooNarrow() {
        QFETCH(UsageCounts, usage);
        QFETCH(double, width);
        QFETCH(Segments, segments);
        QCOMPARE(pieceUsageSegments(usage, width), segments);
    }

    void effectsFollowTheSameRuleAndRejectUnknownNames() {
        const UsageCounts usage = usageOf({{"Heal", 2}, {"Damage", 50}, {"Poison", 30}, {"Shield", 1}});
        QCOMPARE(effectUsageSegments(usage, 640), (Segments{{"Damage", 50}, {"Poison", 30}, rest(3)}));
        // Piece names are not effects.
        QVERIFY_THROWS_EXCEPTION(UnknownUsageName, effectUsageSegments(usageOf({{"Damage", 3}, {"Rook", 1}}), 640));
    }

    void aUsageListGoesLargestFirstAndKeepsTheOrderOfTies() {
        // Rook was set before Bishop and stays ahead of it at 5 each. A count of 0 keeps its place
        // in the list.
        const UsageList list = UsageList::of(usageOf({{"Rook", 5}, {"Scout", 9}, {"Bishop", 5}, {"Cannon", 0}}));
        QStringList shown;
        for (const UsageEntry& entry : list.entries) shown << entry.name + u' ' + QString::number(qint64(entry.count));
        QCOMPARE(shown, (QStringList{"Scout 9", "Rook 5", "Bishop 5", "Cannon 0"}));
        QCOMPARE(list.counts(), usageOf({{"Scout", 9}, {"Rook", 5}, {"Bishop", 5}, {"Cannon", 0}}));
        QVERIFY(UsageList::of({}).isEmpty());
    }

    void viewsGiveEachSegmentItsIconAndAnEffectItsColour() {
        UsageGraphSegments graph;
        graph.setWidth(640);
        // At this width 80 / 2 = 40 is over 20, so Bishop alone becomes the rest checked below.
        graph.setUsage(UsageList::of(usageOf({{"Rook", 30}, {"Scout", 50}, {"Bishop", 2}})));
        const QList<UsageSegmentView> pieces = graph.segments();
        QCOMPARE(pieces.size(), 3);
        QCOMPARE(pieces[0].name, QStringLiteral("Scout"));
        QCOMPARE(pieces[0].value, 50);
        QVERIFY(!pieces[0].icon.text.isEmpty());
        // A piece is drawn in the graph's colour, not one of its own.
        QVERIFY(!pieces[0].color.isValid());
        QVERIFY(pieces[2].isRest);
        QCOMPARE(pieces[2].value, 2);
        QVERIFY(pieces[2].icon.text.isEmpty());

        // The usage changes before the kind: a piece graph leaves effect names out, whereas
        // effectUsageSegments throws on piece names.
        graph.setUsage(UsageList::of(usageOf({{"Damage", 4}, {"Heal", 6}})));
        graph.setKind("effect");
        QCOMPARE(graph.segments().size(), 2);
        QCOMPARE(graph.segments()[0].name, QStringLiteral("Heal"));
        QVERIFY(graph.segments()[0].color.isValid());
    }
};

VORRALD_TEST_CASE(UsageGraphTest)
#include "usage_graph_test.moc"
