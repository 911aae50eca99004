/*
 * Runs PlayerSaveBridge over tables of texts. An edit goes through fittedNameEdit, which gets the
 * field's text before and after it and returns what the field keeps; playerNameFrom and
 * isValidPlayerName then judge a whole text as a name to store. QTest runs each slot once per row
 * of the slot with the same name plus "_data". QString counts UTF-16 units and the limit counts
 * code points, so the rows put emoji around the 24th place.
 */
#include <QTest>

#include "bridges/player_save_bridge.h"
#include "support/test_registry.h"

using namespace vorrald;

namespace {

// Each emoji is two QChars. The two share the first half, D83D, and differ in the second, DE00
// against DE01.
const QString grin = QStringLiteral("\U0001F600");
const QString beam = QStringLiteral("\U0001F601");
QString letters(int count) { return QString(count, u'a'); }

}  // namespace

// The name field's rule: the profile's limit of 24 code points, applied to what an edit inserts.
class PlayerNameFieldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editsAreCutToTheLimitByCharacter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("kept");

        QTest::newRow("a long paste is cut") << QString() << letters(30) << letters(24);
        QTest::newRow("an emoji as the 24th character is whole")
            << letters(23) << letters(23) + grin << letters(23) + grin;
        QTest::newRow("an emoji as the 25th is refused") << letters(24) << letters(24) + grin << letters(24);
        QTest::newRow("two emoji with room for one") << letters(23) << letters(23) + grin + grin << letters(23) + grin;
        QTest::newRow("24 emoji fit") << QString() << grin.repeated(30) << grin.repeated(24);
        // The old text is full: 12 + 2 + 10 = 24. The new "x" is dropped, instead of the last
        // letter being pushed out.
        QTest::newRow("typing inside a full name keeps its end")
            << letters(12) + "zz" + letters(10) << letters(12) + "x" + "zz" + letters(10) << letters(12) + "zz" + letters(10);
        // The 22 letters around the selection leave room for 2, so "xyz" is cut to "xy".
        QTest::newRow("a selection replaced by more than fits")
            << letters(10) + "bc" + letters(12) << letters(10) + "xyz" + letters(12) << letters(10) + "xy" + letters(12);
        // Compared by QChar, the texts agree up to the middle of the emoji, so the inserted part
        // would start with half a character.
        QTest::newRow("an emoji replaced by one sharing its first half")
            << letters(23) + grin << letters(23) + beam << letters(23) + beam;
        QTest::newRow("a deletion") << letters(24) << letters(23) << letters(23);
    }

    void editsAreCutToTheLimitByCharacter() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, kept);
        QCOMPARE(PlayerSaveBridge::fittedNameEdit(before, after), kept);
    }

    void theStoredNameIsTheProfilesRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed") << QStringLiteral("  Ada Lovelace \t") << QStringLiteral("Ada Lovelace");
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
        QTest::newRow("24 emoji are 24 characters") << grin.repeated(24) << grin.repeated(24);
        QTest::newRow("25 characters are too many") << letters(25) << QString();
    }

    void theStoredNameIsTheProfilesRule() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(PlayerSaveBridge::playerNameFrom(text), name);
        // An empty result is how playerNameFrom refuses a text, so validity has to agree with it.
        QCOMPARE(PlayerSaveBridge::isValidPlayerName(text), !name.isEmpty());
    }
};

VORRALD_TEST_CASE(PlayerNameFieldTest)
#include "player_name_field_test.moc"
