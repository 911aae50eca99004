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

}  // namespace vorrald
