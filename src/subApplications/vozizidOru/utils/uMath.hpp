#pragma once
#include <string>

#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru::utils {

// Small static number helpers of the game.
class uMath {
public:
    // The nearest whole step to random × (upper − lower), plus lower, ties
    // going up: lower, …, upper for a whole difference, the two end values
    // half as likely as each value between.
    static double random(double lower, double upper, RandomStream& stream);
    // The same on the cosmetic stream.
    static double random(double lower, double upper);
    static int getSign(double value);
    static double distance(double x1, double y1, double x2, double y2);
    static double toDegrees(double radians);
    static double toRadians(double degrees);
    // A number as text with that many decimals.
    static std::string truncateNumberTo(double value, int decimals = 2);

    uMath() = delete;
};

}  // namespace subApplications::vozizidOru::utils
