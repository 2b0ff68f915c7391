#pragma once
#include <string>

namespace core::utils {

// The severities of an error report, most severe first; Report and
// CoreReport name them as their own (Report::SEV_2_ERROR()).
struct Severities {
    static std::string SEV_1_ERROR() { return "SEV_1_ERROR"; }
    static std::string SEV_2_ERROR() { return "SEV_2_ERROR"; }
    static std::string SEV_3_ERROR() { return "SEV_3_ERROR"; }
    static std::string SEV_4_ERROR() { return "SEV_4_ERROR"; }
    static std::string SEV_5_ERROR() { return "SEV_5_ERROR"; }
};

}  // namespace core::utils
