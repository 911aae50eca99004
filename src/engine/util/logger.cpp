/*
 * Formats each accepted record as one line: local time with milliseconds, source, level and
 * message. Records below the threshold return before the clock is read.
 */
#include "util/logger.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <ostream>

namespace vorrald {

namespace {
std::string_view levelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "debug";
        case LogLevel::info: return "info";
        case LogLevel::warning: return "warning";
        case LogLevel::error: return "error";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}
}  // namespace

void StreamLogger::log(LogLevel level, std::string_view message, std::string_view source) {
    if (!wants(level)) return;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The width applies to the next output only, but the fill character stays set, so it is put
    // back to a space; 7 ms prints as "007".
    out_ << std::put_time(&local, "%H:%M:%S") << '.' << std::setw(3) << std::setfill('0') << millis << std::setfill(' ')
         << " [" << source << "] " << levelName(level) << ": " << message << '\n';
}

}  // namespace vorrald
