/*
 * Makes a uniquely named folder under the system's temporary path and removes it, with its
 * contents, on destruction.
 */
#include "support/TempDir.hpp"

#include <random>
#include <system_error>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (int i = 0; i < 100; ++i) {
        auto p = base / ("tumlet-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        // False means a failure or an existing folder, so a name clash just draws another number.
        if (std::filesystem::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testsupport
