#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/BitmapData.hpp"
#include "platform/draw/Geom.hpp"

namespace testsupport {

// How closely a frame must match its golden image. Rendering here is
// deterministic, so the budget is absolute and small: a changed digit, a
// moved line of text or a shifted picture fails. Regions that may vary from
// run to run are masked, never covered by a larger budget.
struct GoldenCheck {
    int tolerance = 8;  // per channel, for rounding in filters and blending
    int maxPixels = 0;  // pixels allowed beyond the tolerance, outside the masks
    std::vector<platform::draw::Rectangle> masks;  // frame pixels not compared
};

// Compares a frame with tests/<relativePath> (a PNG). On a mismatch the frame
// and a map of the differing pixels (red) are written under
// golden-failures/ in the test's working folder, and the message names the
// count, the worst difference and the box around the differences. With
// TUMLET_UPDATE_GOLDENS=1 in the environment the file is written instead
// (check it by eye).
::testing::AssertionResult matchesGolden(const platform::draw::BitmapData& frame, const std::string& relativePath,
                                         const GoldenCheck& check);

// The comparison itself, of two frames of one size; `name` is for the
// message and, with `keep`, the place of the kept failure.
::testing::AssertionResult compareFrames(const platform::draw::BitmapData& frame,
                                         const platform::draw::BitmapData& golden, const GoldenCheck& check,
                                         const std::string& name, bool keep = false);
::testing::AssertionResult matchesGolden(const platform::draw::BitmapData& frame, const std::string& relativePath,
                                         int tolerance = 8);

}  // namespace testsupport
