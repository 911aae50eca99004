#include "platform/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QLoggingCategory>

#include "platform/qt_logger.h"

namespace vorrald {

bool loadGameFonts() {
    bool allLoaded = true;
    int count = 0;
    QDirIterator fonts(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf")});
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        ++count;
        if (QFontDatabase::addApplicationFont(file) < 0) {
            qCWarning(lcVorrald) << "cannot load font" << file;
            allLoaded = false;
        }
    }
    return allLoaded && count > 0;
}

}  // namespace vorrald
