#include "platform/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "util/game_version.h"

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
    // Without an application object the parser cannot name the program itself.
    if (parser.isSet(help))
        return parser.helpText().replace(QStringLiteral("<executable_name>"),
                                         arguments.isEmpty() ? QStringLiteral("vorrald") : QFileInfo(arguments.first()).fileName());
    if (parser.isSet(version)) return QStringLiteral("Vorrald ") + QString::fromUtf8(gameVersion().data(), qsizetype(gameVersion().size())) + u'\n';
    return std::nullopt;
}

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    // Read without an application object: one made and destroyed before the game's own leaves Qt's
    // D-Bus connection shut for good, and with it the accessibility bridge.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<QString> answer = commandLineAnswer(arguments);
    if (!answer) return std::nullopt;
    std::fputs(answer->toLocal8Bit().constData(), stdout);
    return 0;
}

}  // namespace vorrald
