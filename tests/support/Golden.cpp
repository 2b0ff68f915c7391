#include "support/Golden.hpp"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

::testing::AssertionResult matchesGolden(const platform::draw::BitmapData& frame, const std::string& rel,
                                         int tolerance) {
    std::string path = std::string(TUMLET_TEST_DIR) + "/" + rel;
    const char* update = std::getenv("TUMLET_UPDATE_GOLDENS");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!frame.savePng(path)) return ::testing::AssertionFailure() << "could not write " << path;
        return ::testing::AssertionSuccess() << "wrote " << path;
    }
    auto golden = platform::draw::BitmapData::loadImage(path);
    if (!golden) return ::testing::AssertionFailure() << "no golden image " << path;
    if (golden->width() != frame.width() || golden->height() != frame.height())
        return ::testing::AssertionFailure() << "size " << frame.width() << "x" << frame.height() << " vs golden "
                                             << golden->width() << "x" << golden->height();
    int bad = 0, total = frame.width() * frame.height();
    int worst = 0;
    for (int i = 0; i < total; ++i) {
        uint32_t a = frame.data()[i], b = golden->data()[i];
        int d = 0;
        for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
        worst = std::max(worst, d);
        if (d > tolerance) ++bad;
    }
    if (bad * 200 > total)
        return ::testing::AssertionFailure() << bad << " of " << total << " pixels differ (worst " << worst
                                             << ") from " << rel;
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
