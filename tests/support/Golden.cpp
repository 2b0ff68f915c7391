/*
 * Compares a drawn frame with a stored image, pixel by pixel, and reports a test result.
 * matchesGolden() finds the image under the test directory and passes both to compareFrames(), or
 * writes the frame as the new image when the environment asks for it. A frame passes while the
 * number of pixels beyond the tolerance and outside the masks stays within the permitted count. On
 * failure the frame and a difference map can be kept on disk.
 */
#include "support/Golden.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace testsupport {

namespace {

// Tests the pixel's centre against a half-open rectangle: a mask with x 10 and width 5 covers
// columns 10 to 14. Masks that touch do not overlap.
bool masked(const GoldenCheck& check, int x, int y) {
    for (const auto& m : check.masks)
        if (x + 0.5 >= m.x && x + 0.5 < m.x + m.width && y + 0.5 >= m.y && y + 0.5 < m.y + m.height) return true;
    return false;
}

// Keeps what was drawn and where it differs, for a look after a failure.
std::string keepFailure(const platform::draw::BitmapData& frame, const platform::draw::BitmapData& diff,
                        const std::string& rel) {
    namespace fs = std::filesystem;
    // Relative to the working directory of the test run. An error in creating the directories is
    // not reported here; it shows when saving fails, and the result is then an empty string.
    fs::path out = fs::current_path() / "golden-failures" / rel;
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    std::string actual = out.string();
    // The map lies beside the frame: menu.png gets menu.diff.png.
    std::string map = (out.parent_path() / (out.stem().string() + ".diff.png")).string();
    if (!frame.savePng(actual) || !diff.savePng(map)) return "";
    return actual;
}

}  // namespace

::testing::AssertionResult matchesGolden(const platform::draw::BitmapData& frame, const std::string& rel,
                                         const GoldenCheck& check) {
    std::string path = std::string(TUMLET_TEST_DIR) + "/" + rel;
    const char* update = std::getenv("TUMLET_UPDATE_GOLDENS");
    // Only the exact value 1 switches to writing. Nothing is compared then, and an existing image
    // is overwritten.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!frame.savePng(path)) return ::testing::AssertionFailure() << "could not write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    auto golden = platform::draw::BitmapData::loadImage(path);
    if (!golden) return ::testing::AssertionFailure() << "no golden image " << path;
    return compareFrames(frame, *golden, check, rel, true);
}

::testing::AssertionResult compareFrames(const platform::draw::BitmapData& frame,
                                         const platform::draw::BitmapData& golden, const GoldenCheck& check,
                                         const std::string& rel, bool keep) {
    // Must come first, since the loops below index both buffers with one width and height. This
    // failure keeps no frame on disk, even when asked to.
    if (golden.width() != frame.width() || golden.height() != frame.height())
        return ::testing::AssertionFailure() << "size " << frame.width() << "x" << frame.height() << " vs golden "
                                             << golden.width() << "x" << golden.height();
    const int w = frame.width(), h = frame.height();
    std::vector<char> differs(size_t(w) * size_t(h), 0);
    int bad = 0, worst = 0;
    // The box starts inside out, so the first counted pixel sets all four edges.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    const uint32_t* a = frame.data();
    const uint32_t* b = golden.data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t pa = a[y * w + x], pb = b[y * w + x];
            if (pa == pb) continue;
            int d = 0;
            // The difference is the largest over the four channels, alpha included, not their sum:
            // 0xFF102030 against 0xFF142033 gives 4, which passes at tolerance 4 and counts at 3.
            for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((pa >> s) & 0xFF) - int((pb >> s) & 0xFF)));
            // Masked pixels count neither towards the total nor towards the worst difference.
            if (d <= check.tolerance || masked(check, x, y)) continue;
            worst = std::max(worst, d);
            ++bad;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            differs[size_t(y) * size_t(w) + size_t(x)] = 1;
        }
    }
    // The limit itself still passes; with a limit of 0 a single counted pixel fails.
    if (bad > check.maxPixels) {
        auto failure = ::testing::AssertionFailure()
                       << bad << " pixels differ by more than " << check.tolerance << " (at most " << check.maxPixels
                       << " may; worst " << worst << ") from " << rel << ", within x " << x0 << "-" << x1 << ", y "
                       << y0 << "-" << y1;
        if (!keep) return failure;
        // The frame faded, with the differing pixels in red.
        platform::draw::BitmapData diff(w, h, false, 0xFF000000);
        // Matching pixels are dimmed to a quarter, 0xC8 becoming 0x32. The mask after the shift
        // removes bits that slid in from the neighbouring channel.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                diff.setPixel32(x, y, differs[size_t(y) * size_t(w) + size_t(x)]
                                          ? 0xFFFF0000u
                                          : 0xFF000000u | ((a[y * w + x] >> 2) & 0x3F3F3Fu));
        std::string kept = keepFailure(frame, diff, rel);
        return failure << (kept.empty() ? std::string() : "; the frame is kept at " + kept);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult matchesGolden(const platform::draw::BitmapData& frame, const std::string& rel,
                                         int tolerance) {
    // The other settings keep their defaults.
    GoldenCheck check;
    check.tolerance = tolerance;
    return matchesGolden(frame, rel, check);
}

}  // namespace testsupport
