#pragma once
#include <cstdint>
#include <memory>

namespace subApplications::vozizidOru::utils {

// A seeded source of random numbers in [0, 1): the game stream, which alone
// decides the board (fill, refill colours and kinds, bonus actions, unstable
// picks). The character's choices and the unstable atoms' jitter draw from
// the runtime's own generator (platform::base::random), so a game is a pure
// function of its seed and its swaps however often the scene draws.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed);
    // Seeded from the system's entropy.
    RandomStream();

    // A number in [0, 1) with 53 random bits.
    double next();
    uint64_t seed() const { return seed_; }
    void reseed(uint64_t seed);
    // How many numbers were drawn since the seed was set.
    uint64_t draws() const { return draws_; }

private:
    uint64_t seed_ = 0;
    uint64_t state_[4] = {};
    uint64_t draws_ = 0;
};

using RandomStreamPtr = std::shared_ptr<RandomStream>;

}  // namespace subApplications::vozizidOru::utils
