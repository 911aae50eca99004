#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorrald {

// The text that answers `--version` or `--help` in `arguments` (the program's name first), or
// nothing when the game should start. Every other argument keeps its old meaning: Qt's own options
// (-platform, -reverse, ...) go on to the application, unknown ones are ignored.
std::optional<QString> commandLineAnswer(const QStringList& arguments);

// Prints the answer to `--version` or `--help` and returns the exit code, before any window or
// display is needed; returns nothing when the game should start.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace vorrald
