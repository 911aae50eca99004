#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "round/action_log.h"

namespace vorrald {

// The logs of the last rounds played, one file each in a folder beside the profile, for
// `vorrald-sim replay`.
namespace kept_round_logs {
inline constexpr std::string_view folderName = "rounds";
inline constexpr std::size_t kept = 10;

// Writes the log as "round-<UTC time>-<seed>.txt" (e.g. "round-20261216T001200Z-12.txt") (with "-2", "-3"... when that
// name is taken) and removes the oldest logs beyond the last ten. Returns the file written. Failures throw
// std::filesystem::filesystem_error or std::system_error.
std::filesystem::path keep(const std::filesystem::path& folder, const ActionLog& log,
                           std::chrono::system_clock::time_point now);
}  // namespace kept_round_logs

}  // namespace vorrald
