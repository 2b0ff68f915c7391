/*
 * Small arithmetic helpers without state of their own; the random pair differs only in where the
 * number comes from.
 */
#include "subApplications/vozizidOru/utils/uMath.hpp"

#include <cmath>

#include "platform/base/Random.hpp"
#include "platform/base/Value.hpp"

namespace subApplications::vozizidOru::utils {

double uMath::random(double lower, double upper) {
    return std::floor(platform::base::random() * (upper - lower) + 0.5) + lower;
}

double uMath::random(double lower, double upper, RandomStream& stream) {
    // For 0 to 3 the product lies in [0, 3): below 0.5 gives 0, 0.5 up to 1.5 gives 1, and from
    // 2.5 gives 3.
    return std::floor(stream.next() * (upper - lower) + 0.5) + lower;
}

int uMath::getSign(double value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

double uMath::distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double uMath::toDegrees(double radians) { return radians * 180 / PI; }

double uMath::toRadians(double degrees) { return degrees * PI / 180; }

std::string uMath::truncateNumberTo(double value, int decimals) {
    double f = std::pow(10.0, decimals);
    // Cuts toward zero instead of rounding: 2.719 with two decimals becomes 2.71, and -2.719
    // becomes -2.71.
    return platform::base::numberToString(std::trunc(value * f) / f);
}

}  // namespace subApplications::vozizidOru::utils
