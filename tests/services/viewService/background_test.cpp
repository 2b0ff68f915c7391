// The paw background: one shared picture sized by the larger full-screen
// side, a grid of paw tiles over the gradient, and the portrait letterbox.
#include <gtest/gtest.h>

#include "TestSymbols.hpp"
#include "platform/device/FakeDevice.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/views/Background.hpp"
#include "support/FakeDeviceDataService.hpp"

namespace viewtest {
namespace {

using vs_Background = services::viewService::views::Background;
namespace display = platform::display;

// Lets a test change the letterbox width while a background is alive. The override hands back the
// field at the moment of the call, so one Background can be drawn with 415 and later with 0
// without being rebuilt.
class LetterboxDevice : public testsupport::FakeDeviceDataService {
public:
    int portraitLetterboxSize() override { return letterbox; }
    int letterbox = 0;
};

// Two devices feed the background. The platform device gives the full-screen size the picture is
// computed from, and the data service gives the letterbox. The fixture owns both, because the
// accessor below holds only a raw pointer.
struct Backgrounds : ::testing::Test {
    std::shared_ptr<platform::device::FakeDevice> dev = std::make_shared<platform::device::FakeDevice>();
    std::shared_ptr<LetterboxDevice> device = std::make_shared<LetterboxDevice>();
    std::shared_ptr<TestSymbols> symbols = TestSymbols::install();
    void SetUp() override {
        platform::device::setDevice(dev);
        services::viewService::ServiceUtilityAccessor::DEVICE_DATA_SERVICE = device.get();
        // The picture is static and outlives each Background. Without the reset, a size drawn by
        // an earlier test would be reused here.
        vs_Background::resetSharedPictureForTests();
    }
    void TearDown() override {
        // The raw pointer is cleared while the device still exists, so no later test finds a
        // dangling service.
        services::viewService::ServiceUtilityAccessor::DEVICE_DATA_SERVICE = nullptr;
        platform::device::setDevice(nullptr);
        vs_Background::resetSharedPictureForTests();
    }
};

TEST_F(Backgrounds, TheSharedPictureIsASquareOfTheLargerSideAndItsPawGrid) {
    struct Case {
        double w, h;
        // The expected side is the larger screen side times 1.1 with the fraction dropped: 1920
        // gives 2112, 2048 gives 2252.8 and so 2252. In the portrait case the height counts: 1024
        // gives 1126.4 and so 1126.
        int side, columns, rows;
    } cases[] = {{1920, 1080, 2112, 22, 27}, {2048, 1536, 2252, 23, 29}, {768, 1024, 1126, 12, 15}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.side);
        // Each case needs an empty cache and a cleared symbol count. Otherwise the second case
        // would find the 2112 picture and add its tiles to the first case's total.
        vs_Background::resetSharedPictureForTests();
        symbols->made->clear();
        // The size must be set before the constructor runs, since that is when the picture is
        // drawn.
        dev->fullScreen = {0, 0, c.w, c.h};
        vs_Background background(nullptr);
        auto picture = vs_Background::sharedPicture();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), c.side);
        EXPECT_EQ(picture->height(), c.side);
        auto& grid = vs_Background::sharedGrid();
        // For the first case 22 columns by 27 rows make 594 cells, so 595 paw symbols with the
        // measuring one.
        EXPECT_EQ(grid.columns, c.columns);
        EXPECT_EQ(grid.rows, c.rows);
        // One measuring tile, then one for every cell.
        EXPECT_EQ((*symbols->made)["LoadingScreenPaws"], 1 + c.columns * c.rows);
        EXPECT_EQ((*symbols->made)["BG_Gradient"], 1);
        EXPECT_EQ(background.picture()->bitmapData(), picture);
        EXPECT_TRUE(background.picture()->smoothing);
    }
    // The tiles cover the whole square: the last cell's paw colour sits in
    // the bottom-right corner, the gradient shows nowhere on its own.
    auto picture = vs_Background::sharedPicture();
    // The picture left over is that of the last case, side 1126, so the corners read are (0, 0)
    // and (1125, 1125). It is still there after the loop's backgrounds are gone because the class
    // itself holds it.
    EXPECT_EQ(picture->getPixel32(0, 0), 0xFF80A0E0u);
    EXPECT_EQ(picture->getPixel32(picture->width() - 1, picture->height() - 1), 0xFF80A0E0u);
}

TEST_F(Backgrounds, LaterBackgroundsShowThePictureTheFirstOneDrew) {
    dev->fullScreen = {0, 0, 1920, 1080};
    vs_Background first(nullptr);
    symbols->made->clear();
    // Drawn afresh, this screen would give a side of 2252. The second background still has 2112,
    // so a change of screen size has no effect until the shared picture is reset.
    dev->fullScreen = {0, 0, 2048, 1536};
    vs_Background second(nullptr);
    EXPECT_EQ(second.picture()->bitmapData(), first.picture()->bitmapData());
    EXPECT_EQ(second.picture()->bitmapData()->width(), 2112);
    EXPECT_TRUE(symbols->made->empty());  // nothing drawn again
}

TEST_F(Backgrounds, TheLetterboxShowsTwoPatternStripsInsteadOfThePicture) {
    dev->fullScreen = {0, 0, 1280, 800};
    device->screen = {1280, 800};
    vs_Background background(nullptr);
    background.removePortraitLetterBox();  // none shown: only the picture
    EXPECT_TRUE(background.picture()->visible());
    EXPECT_FALSE(background.letterBoxShown());

    // The width is set after construction, so it has to be read when the strips are drawn.
    device->letterbox = 415;
    background.drawPortraitLetterBox();
    EXPECT_FALSE(background.picture()->visible());
    ASSERT_TRUE(background.letterBoxShown());
    EXPECT_EQ(background.leftStrip()->x(), 0);
    // The right strip ends flush with the screen edge: 1280 - 415 = 865.
    EXPECT_EQ(background.rightStrip()->x(), 1280 - 415);
    EXPECT_EQ(background.leftStrip()->width(), 415);
    EXPECT_EQ(background.rightStrip()->height(), 800);
    background.drawPortraitLetterBox();  // again: still one pair
    // The count is two with the letterbox up and one after its removal. A second draw that added
    // strips without replacing the old ones would raise it.
    EXPECT_EQ(background.numChildren(), 2);
    background.removePortraitLetterBox();
    EXPECT_TRUE(background.picture()->visible());
    EXPECT_FALSE(background.letterBoxShown());
    EXPECT_EQ(background.numChildren(), 1);

    // A zero width is not treated as "no letterbox": the picture is hidden all the same and two
    // empty strips stand in for it. Showing the picture again takes a call to
    // removePortraitLetterBox.
    device->letterbox = 0;
    background.drawPortraitLetterBox();
    EXPECT_FALSE(background.picture()->visible());
    EXPECT_EQ(background.leftStrip()->width(), 0);
    EXPECT_EQ(background.rightStrip()->width(), 0);
}

}  // namespace
}  // namespace viewtest
