#pragma once

#include <QLoggingCategory>

#include "util/logger.h"

Q_DECLARE_LOGGING_CATEGORY(lcVorrald)

namespace vorrald {

// The developer log on Qt's logging category "vorrald". Debug records (one per handled event,
// focus change, screen change) are off unless QT_LOGGING_RULES="vorrald.debug=true".
class QtLogger final : public Logger {
public:
    bool wants(LogLevel level) const override;
    void log(LogLevel level, std::string_view message, std::string_view source) override;
    using Logger::log;
};

}  // namespace vorrald
