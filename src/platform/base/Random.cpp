/*
 * Draws doubles from one Mersenne Twister created on first use.
 */
#include "platform/base/Random.hpp"

#include <chrono>
#include <random>

namespace platform::base {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

// generate_canonical may round up to 1.0 in some libraries; the factor keeps the result below 1.
double random() { return std::generate_canonical<double, 53>(generator()) * (1.0 - 0x1p-53); }

void seedRandom(uint32_t seed) { generator().seed(seed); }

}  // namespace platform::base
