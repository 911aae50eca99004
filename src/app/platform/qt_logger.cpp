/*
 * Sends log records to one Qt category, whose rules decide at run time which levels pass.
 */
#include "platform/qt_logger.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(lcVorrald, "vorrald", QtInfoMsg)

namespace vorrald {

bool QtLogger::wants(LogLevel level) const {
    switch (level) {
        case LogLevel::debug: return lcVorrald().isDebugEnabled();
        case LogLevel::info: return lcVorrald().isInfoEnabled();
        case LogLevel::warning: return lcVorrald().isWarningEnabled();
        case LogLevel::error: return lcVorrald().isCriticalEnabled();
    }
    // Reached only for a level not listed above, whose record log() then drops.
    return false;
}

void QtLogger::log(LogLevel level, std::string_view message, std::string_view source) {
    if (!wants(level)) return;
    // One arg() call takes all three strings, so a "%1" inside a message stays as it is.
    const QString line = QStringLiteral("%1 [%2] %3")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                  QString::fromUtf8(source.data(), qsizetype(source.size())),
                                  QString::fromUtf8(message.data(), qsizetype(message.size())));
    switch (level) {
        // Without noquote() the line would be printed in quotes, with its special characters
        // escaped.
        case LogLevel::debug: qCDebug(lcVorrald).noquote() << line; break;
        case LogLevel::info: qCInfo(lcVorrald).noquote() << line; break;
        case LogLevel::warning: qCWarning(lcVorrald).noquote() << line; break;
        case LogLevel::error: qCCritical(lcVorrald).noquote() << line; break;
    }
}

}  // namespace vorrald
