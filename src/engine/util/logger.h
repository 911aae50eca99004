#pragma once

#include <iosfwd>
#include <string_view>

namespace vorrald {

enum class LogLevel { debug, info, warning, error };

// The developer log. `source` names the class that logs ("GameProvider"); nothing reads the log
// back. Callers that build a costly message ask `wants` first, so that a quiet logger (the
// simulator's) costs nothing on the hot path.
class Logger {
public:
    virtual ~Logger() = default;
    virtual bool wants(LogLevel level) const = 0;
    virtual void log(LogLevel level, std::string_view message, std::string_view source) = 0;

    void log(std::string_view message, std::string_view source) { log(LogLevel::debug, message, source); }
};

// Writes records at or above a level to a stream, each with the local time.
class StreamLogger final : public Logger {
public:
    StreamLogger(std::ostream& out, LogLevel threshold) : out_(out), threshold_(threshold) {}
    bool wants(LogLevel level) const override { return level >= threshold_; }
    void log(LogLevel level, std::string_view message, std::string_view source) override;
    using Logger::log;

private:
    std::ostream& out_;
    LogLevel threshold_;
};

}  // namespace vorrald
