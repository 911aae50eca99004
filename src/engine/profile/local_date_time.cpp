/*
 * Turns instants and ISO 8601 text into wall-clock values and writes such values back as text. The
 * machine's time zone enters only through toLocalDateTime, which asks the C library; formatting
 * works on the wall-clock value alone. The parser moves one position through the text, helped by
 * digits and take, and sends a value with a zone through UTC and toLocalDateTime. Writer and
 * reader share the same year bounds, so text written here can be read again.
 */
#include "profile/local_date_time.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>

namespace vorrald {

using namespace std::chrono;

namespace {

// A tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 2 is March 2024. It
// holds nothing finer than a second, hence the separate subsecond.
LocalDateTime fromFields(const std::tm& fields, microseconds subsecond) {
    const year_month_day date{year{fields.tm_year + 1900}, month{static_cast<unsigned>(fields.tm_mon + 1)},
                              day{static_cast<unsigned>(fields.tm_mday)}};
    return local_days{date} + hours{fields.tm_hour} + minutes{fields.tm_min} + seconds{fields.tm_sec} + subsecond;
}

// Reads a fixed number of digits at `pos`, advancing it; none when they are not all there.
std::optional<int> digits(std::string_view text, std::size_t& pos, std::size_t count) {
    // The position never passes the end of the text, so this unsigned subtraction cannot wrap.
    if (text.size() - pos < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// Leaves the position alone on a mismatch or at the end, so callers can try alternatives in turn.
bool take(std::string_view text, std::size_t& pos, char expected) {
    if (pos < text.size() && text[pos] == expected) {
        ++pos;
        return true;
    }
    return false;
}

// The years that four digits write.
constexpr year firstYear{0};
constexpr year lastYear{9999};

// Never returns, so callers may dereference an optional right after checking it.
[[noreturn]] void refuse(std::string_view text) {
    throw std::invalid_argument("not an ISO 8601 date and time: \"" + std::string(text.substr(0, 64)) + "\"");
}

}  // namespace

LocalDateTime toLocalDateTime(sys_time<microseconds> instant) {
    // Rounds down before 1970 too, so the remainder is never negative: -0.25 s becomes second -1
    // plus 750000 microseconds.
    const sys_seconds whole = floor<seconds>(instant);
    // Seconds since the epoch, as time_t counts them everywhere; a trip through system_clock's own
    // time_point would count nanoseconds, which overflow outside the years 1677 to 2262.
    const auto t = static_cast<std::time_t>(whole.time_since_epoch().count());
    std::tm fields{};
#if defined(_WIN32)
    // The two variants take their arguments in opposite order and report failure differently: a
    // nonzero code here, a null pointer below.
    if (localtime_s(&fields, &t) != 0) throw std::invalid_argument("time outside the calendar");
#else
    if (!localtime_r(&t, &fields)) throw std::invalid_argument("time outside the calendar");
#endif
    return fromFields(fields, instant - whole);
}

LocalDateTime currentLocalDateTime() { return toLocalDateTime(floor<microseconds>(system_clock::now())); }

std::string formatLocalDateTime(LocalDateTime value) {
    const local_days date = floor<days>(value);
    const year_month_day ymd{date};
    if (ymd.year() < firstYear || ymd.year() > lastYear)
        throw std::invalid_argument("a date outside the years 0000 to 9999 has no four-digit form");
    const hh_mm_ss time{value - date};
    const auto micros = time.subseconds().count();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(micros / 1000));
    std::string text(buffer);
    // 120450 microseconds give "120" above and "450" here; the padding keeps 120005 from ending in
    // a bare "5".
    if (micros % 1000 != 0) {
        std::snprintf(buffer, sizeof buffer, "%03d", static_cast<int>(micros % 1000));
        text += buffer;
    }
    return text;
}

LocalDateTime parseIsoDateTime(std::string_view text) {
    std::size_t pos = 0;
    const auto y = digits(text, pos, 4);
    if (!y || !take(text, pos, '-')) refuse(text);
    const auto mo = digits(text, pos, 2);
    if (!mo || !take(text, pos, '-')) refuse(text);
    const auto d = digits(text, pos, 2);
    if (!d) refuse(text);
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Refuses month 13 and also days the month lacks, such as 29 February 2023.
    if (!date.ok()) refuse(text);

    int hour = 0, minute = 0, second = 0;
    microseconds fraction{0};
    // None means no zone was written, which differs from an offset of zero: "Z" still needs
    // converting to local time.
    std::optional<minutes> offset;
    if (pos < text.size()) {
        if (!take(text, pos, 'T') && !take(text, pos, 't') && !take(text, pos, ' ')) refuse(text);
        const auto h = digits(text, pos, 2);
        if (!h || !take(text, pos, ':')) refuse(text);
        const auto mi = digits(text, pos, 2);
        if (!mi) refuse(text);
        hour = *h;
        minute = *mi;
        if (take(text, pos, ':')) {
            const auto s = digits(text, pos, 2);
            if (!s) refuse(text);
            second = *s;
            if (take(text, pos, '.') || take(text, pos, ',')) {
                const std::size_t start = pos;
                long long micros = 0;
                // Digits after the sixth are passed over but not added, so a long fraction cannot
                // overflow and the zone is still found behind it.
                for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
                    if (pos - start < 6) micros = micros * 10 + (text[pos] - '0');
                if (pos == start) refuse(text);
                // Scales short fractions up to microseconds: ".12" reads as 12 and becomes 120000.
                for (std::size_t n = pos - start; n < 6; ++n) micros *= 10;
                fraction = microseconds{micros};
            }
        }
        if (hour > 23 || minute > 59 || second > 59) refuse(text);
        if (take(text, pos, 'Z') || take(text, pos, 'z')) {
            offset = minutes{0};
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const int sign = text[pos++] == '-' ? -1 : 1;
            const auto oh = digits(text, pos, 2);
            if (!oh) refuse(text);
            int om = 0;
            if (pos < text.size()) {
                take(text, pos, ':');
                const auto m = digits(text, pos, 2);
                if (!m) refuse(text);
                om = *m;
            }
            if (*oh > 23 || om > 59) refuse(text);
            // The sign covers hours and minutes alike: "-03:30" is -210 minutes.
            offset = minutes{sign * (*oh * 60 + om)};
        }
        if (pos != text.size()) refuse(text);
    }

    const auto wallClock = hours{hour} + minutes{minute} + seconds{second} + fraction;
    if (!offset) return local_days{date} + wallClock;
    // A zone can move the date into a year that four digits cannot write back.
    const LocalDateTime local = toLocalDateTime(sys_days{date} + wallClock - *offset);
    const year localYear = year_month_day{floor<days>(local)}.year();
    if (localYear < firstYear || localYear > lastYear) refuse(text);
    return local;
}

}  // namespace vorrald
