#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/BitmapData.hpp"

namespace testsupport {

// Compares a frame with tests/<relativePath> (a PNG): every channel of at
// least 99.5 % of the pixels within `tolerance`. With TUMLET_UPDATE_GOLDENS=1
// in the environment the file is written instead (check it by eye).
::testing::AssertionResult matchesGolden(const platform::draw::BitmapData& frame, const std::string& relativePath,
                                         int tolerance = 8);

}  // namespace testsupport
