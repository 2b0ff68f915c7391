/*
 * Produces a repeatable sequence of numbers from a 64-bit seed. reseed spreads the seed over the
 * four state words, and next advances them and counts the draw, so seed and draw count together
 * identify a position in the sequence.
 */
#include "subApplications/vozizidOru/utils/RandomStream.hpp"

#include <random>

namespace subApplications::vozizidOru::utils {

namespace {
uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
// k must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t entropySeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}
}  // namespace

RandomStream::RandomStream(uint64_t seed) { reseed(seed); }
RandomStream::RandomStream() : RandomStream(entropySeed()) {}

void RandomStream::reseed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // The generator would return zeros forever from an all-zero state; mixing gives usable words
    // even for seed 0.
    for (auto& s : state_) s = splitMix(x);
    draws_ = 0;
}

// xoshiro256**: fast, well distributed, and the same on every platform.
double RandomStream::next() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    ++draws_;
    // Keeping the top 53 bits fits a double exactly, so the result cannot round up to 1.
    return static_cast<double>(result >> 11) * 0x1.0p-53;
}

}  // namespace subApplications::vozizidOru::utils
