/*
 * Checks which command lines get a printed answer and which let the game start. A data row pairs
 * arguments with a pattern, and an empty pattern means that no answer may come back. The test puts
 * a program name in front, as argv has it, calls commandLineAnswer and matches the returned text.
 */
#include <QRegularExpression>
#include <QTest>

#include "platform/command_line.h"
#include "support/test_registry.h"

using namespace vorrald;

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyVersionAndHelpAreAnswered_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("answer");  // a pattern, or empty when the game should start

        const QString version = QStringLiteral("^Vorrald \\d+\\.\\d+\\.\\d+\\n$");
        // Either order of the two options is accepted. They may stand on different lines of the
        // help, which is why the test lets the dot match newlines.
        const QString help = QStringLiteral("-v, --version.*-h, --help|-h, --help.*-v, --version");
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-v") << QStringList{"-v"} << version;
        QTest::newRow("--help") << QStringList{"--help"} << help;
        QTest::newRow("-h") << QStringList{"-h"} << help;
        // The option's value stands between it and --version, and must not end the search.
        QTest::newRow("after Qt's options") << QStringList{"-platform", "offscreen", "--version"} << version;
        QTest::newRow("no arguments") << QStringList{} << QString();
        QTest::newRow("Qt's option with a value") << QStringList{"-platform", "offscreen"} << QString();
        // Read letter by letter, -reverse would hold -v.
        QTest::newRow("Qt's word option") << QStringList{"-reverse"} << QString();
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QString();
        QTest::newRow("Qt's help of all options") << QStringList{"--help-all"} << QString();
    }
    void onlyVersionAndHelpAreAnswered() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, answer);
        arguments.prepend(QStringLiteral("vorrald"));

        const std::optional<QString> text = commandLineAnswer(arguments);
        if (answer.isEmpty()) {
            // An unexpected answer becomes the failure message, so the log shows what was printed.
            QVERIFY2(!text, qPrintable(text.value_or(QString())));
            return;
        }
        QVERIFY(text);
        const QRegularExpression pattern(answer, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(pattern.match(*text).hasMatch(), qPrintable(*text));
    }
};

VORRALD_TEST_CASE(CommandLineTest)
#include "command_line_test.moc"
