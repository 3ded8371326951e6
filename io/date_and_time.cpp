// SPDX-License-Identifier: MIT
// The local date and time as eight integers.
#include <time.h>

#include "io/io.h"

namespace text {

DateAndTime date_and_time() {
    constexpr std::int32_t unreadable = -2147483647;
    DateAndTime result;
    timespec now{};
    tm local{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::localtime_r(&now.tv_sec, &local) == nullptr) {
        for (auto& v : result.values) v = unreadable;
        return result;
    }
    result.values[0] = local.tm_year + 1900;
    result.values[1] = local.tm_mon + 1;
    result.values[2] = local.tm_mday;
    result.values[3] = std::int32_t(local.tm_gmtoff / 60);
    result.values[4] = local.tm_hour;
    result.values[5] = local.tm_min;
    result.values[6] = local.tm_sec;
    result.values[7] = std::int32_t(now.tv_nsec / 1000000);
    return result;
}

}  // namespace text
