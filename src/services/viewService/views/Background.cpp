/*
 * Paints the patterned backdrop once and lets each Background show the same bitmap. The first
 * constructor sizes and draws the picture into a function-local static, and later ones only wrap
 * it in their own Bitmap. The letterbox calls switch a Background between that full picture and
 * two side strips filled from a copy of it, so they rely on the picture the constructor made.
 */
#include "services/viewService/views/Background.hpp"

#include <algorithm>
#include <cmath>

#include "base/Report.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/Graphics.hpp"
#include "platform/draw/BitmapData.hpp"
#include "platform/library/ClassDomain.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"

namespace services::viewService::views {

namespace display = platform::display;

namespace {

struct Shared {
    display::BitmapDataPtr picture;
    Background::Grid grid;
};

// Built on first use and kept for the rest of the run, so the picture outlives the Background that
// caused it to be drawn.
Shared& shared() {
    static Shared s;
    return s;
}

}  // namespace

// Also gives null when the new instance is neither a display object nor pixels. Callers must test
// the result before using it.
display::DisplayObjectPtr Background::makeSymbol(const char* name) {
    auto definition = platform::library::ApplicationDomain::instance().getDefinition(name);
    if (!definition) return nullptr;
    platform::base::Value made = definition->newInstance();
    if (!made.isRef()) return nullptr;
    if (auto object = made.asRefOf<display::DisplayObject>()) return object;
    if (auto pixels = made.asRefOf<display::BitmapData>()) return std::make_shared<display::Bitmap>(pixels, true);
    return nullptr;
}

const display::BitmapDataPtr& Background::sharedPicture() { return shared().picture; }
const Background::Grid& Background::sharedGrid() { return shared().grid; }
void Background::resetSharedPictureForTests() { shared() = Shared{}; }

void Background::drawSharedPicture(int side) {
    // Keeps the side at 1 or more even when no screen size was known, and within what a bitmap may
    // have.
    side = std::clamp(side, 1, display::BitmapData::MAX_SIDE);
    Grid grid;
    grid.side = side;
    auto holder = std::make_shared<display::Sprite>();
    if (auto gradient = makeSymbol(GRADIENT_SYMBOL)) {
        gradient->setWidth(side);
        gradient->setHeight(side);
        holder->addChild(gradient);
    } else {
        base::Report::ERROR("Background", base::Report::SEV_4_ERROR(), "No symbol BG_Gradient for the background");
    }
    // This instance only supplies the tile size and is never added to the holder. Each grid cell
    // makes its own, because a display object has one position and one parent.
    if (auto measure = makeSymbol(PAWS_SYMBOL)) {
        grid.tileWidth = measure->width();
        grid.tileHeight = measure->height();
        // A tile without size would mean a division by zero below, so the grid then stays at 0
        // columns and 0 rows.
        if (grid.tileWidth > 0 && grid.tileHeight > 0) {
            // Rounds up so the last column reaches past the edge: side 1126 with tiles 200 wide
            // gives 5.63, hence 6 columns, and the bitmap cuts off what sticks out.
            grid.columns = static_cast<int>(std::ceil(side / grid.tileWidth));
            grid.rows = static_cast<int>(std::ceil(side / grid.tileHeight));
            for (int i = 0; i < grid.columns; ++i)
                for (int j = 0; j < grid.rows; ++j) {
                    auto tile = makeSymbol(PAWS_SYMBOL);
                    if (!tile) continue;
                    tile->setX(grid.tileWidth * i);
                    tile->setY(grid.tileHeight * j);
                    holder->addChild(tile);
                }
        }
    } else {
        base::Report::ERROR("Background", base::Report::SEV_4_ERROR(), "No symbol LoadingScreenPaws for the background");
    }
    auto picture = std::make_shared<display::BitmapData>(side, side, true, 0);
    picture->draw(*holder);
    // The pixels are in the bitmap by now, so the tiles are no longer needed.
    holder->removeChildren();
    shared().picture = picture;
    shared().grid = grid;
}

Background::Background(display::Stage* stage) {
    if (!shared().picture) {
        auto bounds = platform::device::device().fullScreenBounds();
        double w = bounds.width, h = bounds.height;
        // The stage size stands in when the device reports no usable bounds.
        if ((w <= 0 || h <= 0) && stage) {
            w = stage->stageWidth();
            h = stage->stageHeight();
        }
        // The larger side decides, so the square covers the screen in either orientation: 1024 by
        // 768 gives 1126.4, cut to 1126.
        drawSharedPicture(static_cast<int>(std::max(w * OVERSIZE, h * OVERSIZE)));
    }
    picture_ = std::make_shared<display::Bitmap>(shared().picture, true);
    addChild(picture_);
}

void Background::drawPortraitLetterBox() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    int stripWidth = device ? device->portraitLetterboxSize() : 0;
    auto screen = device ? device->screenResolution().value_or(deviceDataService::ScreenPoint{})
                         : deviceDataService::ScreenPoint{};
    auto strip = [&] {
        auto shape = std::make_shared<display::Shape>();
        // Without a strip width, a screen height or a picture the shape stays empty, but it is
        // still created so that both strips exist.
        if (stripWidth > 0 && screen.y > 0 && shared().picture) {
            auto& g = shape->graphics();
            g.beginBitmapFill(shared().picture->clone(), nullptr, true, false);
            g.drawRect(0, 0, stripWidth, screen.y);
            g.endFill();
        }
        return shape;
    };
    // A repeated call replaces the earlier strips instead of stacking new ones over them.
    if (letterBoxHolder_ && letterBoxHolder_->parent() == this) removeChild(letterBoxHolder_);
    letterBoxHolder_ = std::make_shared<display::Sprite>();
    leftStrip_ = strip();
    rightStrip_ = strip();
    addChild(letterBoxHolder_);
    letterBoxHolder_->addChild(leftStrip_);
    letterBoxHolder_->addChild(rightStrip_);
    leftStrip_->setX(0);
    leftStrip_->setY(0);
    // Lines the strip up with the right screen edge: a screen 1000 wide with strips of 150 puts it
    // at 850.
    rightStrip_->setX(screen.x - stripWidth);
    rightStrip_->setY(0);
    picture_->setVisible(false);
}

void Background::removePortraitLetterBox() {
    if (letterBoxHolder_ && letterBoxHolder_->parent() == this) {
        letterBoxHolder_->removeChildren();
        removeChild(letterBoxHolder_);
        letterBoxHolder_.reset();
        leftStrip_.reset();
        rightStrip_.reset();
    }
    // Runs even when no strips were up, so the call always ends with the full picture visible.
    picture_->setVisible(true);
}

}  // namespace services::viewService::views
