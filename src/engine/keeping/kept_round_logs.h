#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "keeping/action_log.h"

namespace vorrald {

// The logs of the last rounds played, one file each in a folder beside the profile, for
// `vorrald-sim replay`.
namespace kept_round_logs {
inline constexpr std::string_view folderName = "rounds";
inline constexpr std::size_t kept = 10;
// The largest log read: far beyond the log of the longest round (a few thousand lines of some
// twenty bytes).
inline constexpr std::uintmax_t maxLogBytes = 8 * 1024 * 1024;

// Writes the log as "round-<UTC time>-<seed>.txt" (e.g. "round-20261216T001200Z-12.txt") (with "-2", "-3"... when that
// name is taken) and removes the oldest logs beyond the last ten. Returns the file written. Failures throw
// std::filesystem::filesystem_error or std::system_error.
std::filesystem::path keep(const std::filesystem::path& folder, const ActionLog& log,
                           std::chrono::system_clock::time_point now);
// The file `keep` writes the log to now, named before it is written: the end of a round cut short
// by a kill is finished under that name, once. Failures throw std::filesystem::filesystem_error.
std::filesystem::path freeName(const std::filesystem::path& folder, const ActionLog& log,
                               std::chrono::system_clock::time_point now);

// A kept log as the round history lists it: when the round ended (from the file's name) and what
// it recorded.
struct Entry {
    std::filesystem::path file;
    std::chrono::system_clock::time_point endedAt;
    // The log's seed; for a log that cannot be read, the one its file's name gives.
    std::uint32_t seed = 0;
    // None when this version cannot read the file as a log (another version's format, damage).
    std::optional<ActionLog> log;
};

// The kept logs, newest first (of two in one second, the one written later first). A file whose
// name is not one that `keep` writes is left out; one that cannot be read is listed without its log.
std::vector<Entry> list(const std::filesystem::path& folder);
}  // namespace kept_round_logs

}  // namespace vorrald
