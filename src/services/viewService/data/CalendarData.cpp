/*
 * Reads the clock anew on each call and turns one field of the local date into text; localNow
 * supplies the broken-down time for all three.
 */
#include "services/viewService/data/CalendarData.hpp"

#include <ctime>

namespace services::viewService::data {

namespace {
std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

std::string CalendarData::getCurrentYearString() {
    std::tm t = localNow();
    char text[16];
    // tm_year counts from 1900, so 124 gives "2024".
    std::snprintf(text, sizeof text, "%04d", t.tm_year + 1900);
    return text;
}

std::string CalendarData::getCurrentMonthString() {
    std::tm t = localNow();
    char text[16];  // room for any int, so the compiler sees nothing cut
    // tm_mon runs from 0, so January's 0 gives "01".
    std::snprintf(text, sizeof text, "%02d", t.tm_mon + 1);
    return text;
}

std::string CalendarData::getCurrentMonthName() { return MONTH_NAMES[localNow().tm_mon]; }

}  // namespace services::viewService::data
