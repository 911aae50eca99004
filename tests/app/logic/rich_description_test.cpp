/*
 * Checks how a description, given as spans of text, emphasis, strengths, effects, pieces and line
 * breaks, becomes the parts that are shown. assembleDescription splits the spans into parts,
 * descriptionText joins those into plain text, and KindCatalog hands the parts to views. Effects
 * and pieces come from the data services, so the expected texts are built from whatever names
 * those hold.
 */
#include <QTest>

#include "content/effects.h"
#include "content/piece_data_service.h"
#include "kinds/effect_data.h"
#include "kinds/piece_data.h"
#include "support/test_registry.h"
#include "catalog/kind_catalog.h"
#include "widgets/rich_description.h"

using namespace vorrald;

namespace {

// front() needs a list that is not empty, so these tests rely on the data having at least one
// effect and one player piece.
const EffectData& someEffect() { return *EffectDataService::instance().effects.front(); }
const PlayerPieceData& somePiece() { return *PieceDataService::instance().playerPieces().front(); }
QString nameOf(const EffectData& effect) { return QString::fromStdString(effect.name); }

}  // namespace

class RichDescriptionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAsSentences_data() {
        QTest::addColumn<Description>("spans");
        QTest::addColumn<QString>("text");

        const EffectData& effect = someEffect();
        // A strength with no value yet reads as "X", and the full stop goes before the break as
        // well as at the end.
        QTest::newRow("strength, then a second line")
            << Description{text("A"), strengthSpan(), lineBreak(), text("B")} << QStringLiteral("A X.\nB.");
        // Nothing follows the break, so no second full stop is added: "A.\n", not "A.\n.".
        QTest::newRow("ends on a line break") << Description{text("A"), lineBreak()} << QStringLiteral("A.\n");
        QTest::newRow("spans joined by spaces")
            << Description{text("Deal"), emphasized("double"), text("damage")} << QStringLiteral("Deal double damage.");
        // Spaces in a span separate words and are not kept, at its ends as well as inside.
        QTest::newRow("runs of spaces collapse") << Description{text("  one   two ")} << QStringLiteral("one two.");
        QTest::newRow("effect with a strength")
            << Description{text("Gives"), effectSpan(effect, 2)} << "Gives 2 " + nameOf(effect) + ".";
        QTest::newRow("effect without a strength")
            << Description{text("Gives"), effectSpan(effect)} << "Gives " + nameOf(effect) + ".";
        // The first part after a break gets no space before it.
        QTest::newRow("effect opening a line")
            << Description{text("A"), lineBreak(), effectSpan(effect, 1)} << "A.\n1 " + nameOf(effect) + ".";
        QTest::newRow("piece")
            << Description{text("Summons"), pieceSpan(somePiece())}
            << "Summons " + QString::fromStdString(somePiece().name) + ".";
    }

    void readsAsSentences() {
        QFETCH(Description, spans);
        QFETCH(QString, text);
        QCOMPARE(descriptionText(assembleDescription(spans)), text);
    }

    void emphasisAndStrengthAreHeavy() {
        // Each word becomes a part of its own, so "bold words" gives two heavy parts. The closing
        // full stop is a part too, and stays light although the "X" before it is heavy.
        const std::vector<DescriptionPart> parts =
            assembleDescription({text("plain"), emphasized("bold words"), strengthSpan()});
        QStringList heavyWords, lightWords;
        // The conditional picks the list itself, so each word is appended to one of the two in
        // reading order.
        for (const DescriptionPart& part : parts) (part.heavy ? heavyWords : lightWords) << part.text;
        QCOMPARE(heavyWords, (QStringList{"bold", "words", "X"}));
        QCOMPARE(lightWords, (QStringList{"plain", "."}));
    }

    // The catalogue's parts tell an effect given no strength from one of strength 0.
    void catalogPartsOfADescription() {
        KindCatalog catalog;
        const DescriptionView description{Description{effectSpan(someEffect(), 0), effectSpan(someEffect())}};
        const QList<DescriptionPartView> parts = catalog.descriptionParts(description);
        QCOMPARE(parts.size(), 3);  // the two chips and the full stop
        // kindNumber() is a plain int, so the enum value is converted to compare.
        QCOMPARE(parts[0].kindNumber(), int(KindCatalog::Part::EffectPart));
        QCOMPARE(parts[0].effect.name, nameOf(someEffect()));
        QVERIFY(parts[0].showsStrength);
        QCOMPARE(parts[0].strength, 0);
        QVERIFY(!parts[1].showsStrength);
    }
};

VORRALD_TEST_CASE(RichDescriptionTest)
#include "rich_description_test.moc"
