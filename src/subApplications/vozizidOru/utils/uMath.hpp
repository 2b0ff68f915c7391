#pragma once
#include <string>

#include "subApplications/vozizidOru/utils/RandomStream.hpp"

namespace subApplications::vozizidOru::utils {

// Small number helpers of the game.
class uMath {
public:
    uMath() = delete;
    static constexpr double PI = 3.141592653589793;

    // The nearest whole step to random × (upper − lower), plus lower (ties
    // go up): lower, lower + 1, …, upper, the two ends half as likely as
    // each value between.
    static double random(double lower, double upper);
    // The same drawn from a stream of its own (the game's board stream).
    static double random(double lower, double upper, RandomStream& stream);
    // −1, 0 or 1.
    static int getSign(double value);
    static double distance(double x1, double y1, double x2, double y2);
    static double toDegrees(double radians);
    static double toRadians(double degrees);
    // The number as text with that many decimals.
    static std::string truncateNumberTo(double value, int decimals = 2);
};

}  // namespace subApplications::vozizidOru::utils
