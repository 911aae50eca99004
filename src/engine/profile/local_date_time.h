#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vorrald {

// A wall-clock date and time in the player's time zone, to the microsecond.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

LocalDateTime currentLocalDateTime();

// The local wall-clock time of an instant, in this machine's time zone.
LocalDateTime toLocalDateTime(std::chrono::sys_time<std::chrono::microseconds> instant);

// "2024-03-05T14:07:09.120" and, only when the microseconds are not zero, three more digits
// ("2024-03-05T14:07:09.120450"). A date outside the years 0000 to 9999 is refused with
// std::invalid_argument.
std::string formatLocalDateTime(LocalDateTime value);

// Reads an ISO 8601 date and time: "YYYY-MM-DD", optionally followed by "T" (or a space) and
// "hh:mm", ":ss" and a fraction of any length (beyond microseconds it is cut), and by a zone
// designator ("Z", "+hh", "+hhmm", "+hh:mm"); a zoned value is converted to local time. None of
// the parts may be out of range, nor the local year outside 0000 to 9999, so that whatever is read
// can be written. Throws std::invalid_argument for anything else.
LocalDateTime parseIsoDateTime(std::string_view text);

}  // namespace vorrald
