#pragma once
#include <string>

namespace services::viewService::data {

// The local date as the texts that links carry.
class CalendarData {
public:
    CalendarData() = delete;
    static constexpr const char* MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};
    // "2024".
    static std::string getCurrentYearString();
    // "01" to "12".
    static std::string getCurrentMonthString();
    static std::string getCurrentMonthName();
};

}  // namespace services::viewService::data
