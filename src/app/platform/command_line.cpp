#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace vorrald {

std::optional<QString> commandLineAnswer(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vorrald, a turn-based auto-battler on a square grid.\n"
        "Qt's own options (for example -platform offscreen) are accepted too."));
    // Qt's options are single-dash words: read -reverse whole, not as -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options of our own rather than addHelpOption(), whose --help-all would need the parser to exit.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version of the game."));
    parser.addOptions({help, version});
    // A failed parse only means arguments that are not ours.
    parser.parse(arguments);
    if (parser.isSet(help)) return parser.helpText();
    if (parser.isSet(version)) return QStringLiteral("Vorrald " VORRALD_VERSION "\n");
    return std::nullopt;
}

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // The application object may take Qt's options out of the vector it gets: the game's own
    // application must still see them, so this one reads a copy (null-terminated, as argv is).
    int count = argc;
    std::vector<char*> copy(argv, argv + argc + 1);
    const QCoreApplication application(count, copy.data());
    const std::optional<QString> answer = commandLineAnswer(QCoreApplication::arguments());
    if (!answer) return std::nullopt;
    std::fputs(answer->toLocal8Bit().constData(), stdout);
    return 0;
}

}  // namespace vorrald
