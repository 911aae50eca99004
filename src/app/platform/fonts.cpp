/*
 * Loads the .ttf files lying directly in the resource folder, not in its subfolders; one that
 * fails does not stop the rest.
 */
#include "platform/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <mutex>

#include "platform/qt_logger.h"

namespace vorrald {

namespace {

void registerEachGameFont() {
    QDirIterator fonts(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        if (QFontDatabase::addApplicationFont(file) < 0) qCWarning(lcVorrald) << "cannot load font" << file;
    }
}

}  // namespace

void registerGameFonts() {
    // A concurrent second caller waits until the first has finished registering.
    static std::once_flag registered;
    std::call_once(registered, registerEachGameFont);
}

}  // namespace vorrald
