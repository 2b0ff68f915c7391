#include "subApplications/vozizidOru/utils/uMath.hpp"

#include <cmath>

#include "platform/base/Value.hpp"

namespace subApplications::vozizidOru::utils {

namespace {
constexpr double kPi = 3.141592653589793;
}

double uMath::random(double lower, double upper, RandomStream& stream) {
    // Round half up: floor(x + 0.5).
    return std::floor(stream.next() * (upper - lower) + 0.5) + lower;
}

double uMath::random(double lower, double upper) { return random(lower, upper, RandomStream::cosmetic()); }

int uMath::getSign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

double uMath::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double uMath::toDegrees(double radians) { return radians * 180 / kPi; }
double uMath::toRadians(double degrees) { return degrees * kPi / 180; }

std::string uMath::truncateNumberTo(double value, int decimals) {
    const double f = std::pow(10.0, decimals);
    return platform::base::numberToString(std::trunc(value * f) / f);
}

}  // namespace subApplications::vozizidOru::utils
