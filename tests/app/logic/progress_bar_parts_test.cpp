/*
 * Checks the two whole-number weights that divide a progress bar into its done part and the part
 * left, for a progress from 0 to 1.
 */
#include <QTest>

#include "support/test_registry.h"
#include "widgets/progress_bar_parts.h"

using namespace vorrald;

class ProgressBarPartsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void weighsBothParts_data() {
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("left");

        QTest::newRow("nothing done: only the part left") << 0.0 << 0 << 101;
        QTest::newRow("all done: only the done part") << 1.0 << 101 << 0;
        QTest::newRow("half") << 0.5 << 51 << 51;
        // The rows fit each part's percentage cut to a whole number, plus 1: 25 + 1 and 75 + 1. An
        // empty part weighs 0 instead.
        QTest::newRow("a quarter") << 0.25 << 26 << 76;
        // 99.9 is cut to 99 and 0.1 to 0, so the part left still weighs 1.
        QTest::newRow("almost done: a sliver left") << 0.999 << 100 << 1;
    }

    void weighsBothParts() {
        QFETCH(double, progress);
        QFETCH(int, done);
        QFETCH(int, left);
        QCOMPARE(ProgressBarParts::doneWeightOf(progress), done);
        QCOMPARE(ProgressBarParts::leftWeightOf(progress), left);
    }
};

VORRALD_TEST_CASE(ProgressBarPartsTest)
#include "progress_bar_parts_test.moc"
