#pragma once

#include <chrono>
#include <string>

namespace vorrald {

// "20240305T140709Z": the UTC time for a file name, sortable, and free of the colons that some
// file systems refuse.
std::string utcFileStamp(std::chrono::system_clock::time_point time);

}  // namespace vorrald
