/*
 * Captures log calls in memory, in arrival order and at every level, for a test to inspect or
 * filter by level afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "util/logger.h"

namespace vorrald::testing {

// Keeps every record, so tests can read what was logged.
class RecordingLogger final : public Logger {
public:
    struct Record {
        LogLevel level;
        std::string message;
        std::string source;
    };
    std::vector<Record> records;

    bool wants(LogLevel) const override { return true; }
    void log(LogLevel level, std::string_view message, std::string_view source) override {
        // The views are copied into owned strings, since the caller's text may be gone by the time
        // a test reads the record.
        records.push_back({level, std::string(message), std::string(source)});
    }
    using Logger::log;

    std::vector<std::string> messages(LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& r : records)
            if (r.level == level) found.push_back(r.message);
        return found;
    }
};

}  // namespace vorrald::testing
