#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vorrald {

// "20240305T140709Z": the UTC time for a file name, sortable, and free of the colons that some
// file systems refuse.
std::string utcFileStamp(std::chrono::system_clock::time_point time);
// The time a stamp names; none unless `text` starts with one.
std::optional<std::chrono::system_clock::time_point> parseUtcFileStamp(std::string_view text);

}  // namespace vorrald
