/*
 * Converts between time points and fixed-width UTC stamps with whole seconds. Parsing reads digits
 * by position and checks every field before building a time, so malformed text gives no value
 * instead of an error.
 */
#include "util/utc_stamp.h"

#include <ctime>

namespace vorrald {

std::string utcFileStamp(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm fields{};
#if defined(_WIN32)
    gmtime_s(&fields, &t);
#else
    gmtime_r(&t, &fields);
#endif
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &fields);
    return buffer;
}

std::optional<std::chrono::system_clock::time_point> parseUtcFileStamp(std::string_view text) {
    // Sixteen characters make a full stamp, and this check keeps the fixed indexes below in range.
    // Text after the Z is ignored, so a name with a suffix or extension still parses.
    if (text.size() < 16 || text[8] != 'T' || text[15] != 'Z') return std::nullopt;
    // Gives -1 at the first character that is not a digit.
    const auto number = [&](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    const int hour = number(9, 2), minute = number(11, 2), second = number(13, 2);
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // `date.ok()` rejects days such as 30 February. Second 60 is let through and carries over:
    // 23:59:60 becomes midnight of the next day.
    if (year < 0 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

}  // namespace vorrald
