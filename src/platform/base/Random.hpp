#pragma once
#include <cstdint>

namespace platform::base {

// The runtime's random numbers: a value in [0, 1) from one process-wide
// generator. Seeded from the clock at start; seedRandom makes a run
// repeatable (tests, the headless player).
double random();
void seedRandom(uint32_t seed);

}  // namespace platform::base
