#pragma once
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"

namespace services::viewService::views {

// The paw-pattern picture behind every view on a device: the gradient
// `BG_Gradient` stretched to a square of 1.1 times the larger full-screen
// side, covered by a grid of `LoadingScreenPaws` tiles, drawn once per run
// into one bitmap that every Background shows. A Background can show two
// letterbox strips of the same pattern beside a portrait view instead.
class Background : public platform::display::Sprite {
public:
    static constexpr const char* GRADIENT_SYMBOL = "BG_Gradient";
    static constexpr const char* PAWS_SYMBOL = "LoadingScreenPaws";
    static constexpr double OVERSIZE = 1.1;

    explicit Background(platform::display::Stage* stage);

    void drawPortraitLetterBox();
    void removePortraitLetterBox();

    bool letterBoxShown() const { return letterBoxHolder_ && letterBoxHolder_->parent() == this; }
    const std::shared_ptr<platform::display::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<platform::display::Shape>& leftStrip() const { return leftStrip_; }
    const std::shared_ptr<platform::display::Shape>& rightStrip() const { return rightStrip_; }

    // The shared picture (null before the first Background), and the grid
    // its drawing used.
    static const platform::display::BitmapDataPtr& sharedPicture();
    struct Grid {
        int side = 0, columns = 0, rows = 0;
        double tileWidth = 0, tileHeight = 0;
    };
    static const Grid& sharedGrid();
    static void resetSharedPictureForTests();
    // A new instance of a symbol of the program's libraries as a display
    // object (a picture symbol in a smoothed bitmap); null when no library
    // has it.
    static platform::display::DisplayObjectPtr makeSymbol(const char* name);

private:
    static void drawSharedPicture(int side);

    std::shared_ptr<platform::display::Bitmap> picture_;
    std::shared_ptr<platform::display::Sprite> letterBoxHolder_;
    std::shared_ptr<platform::display::Shape> leftStrip_;
    std::shared_ptr<platform::display::Shape> rightStrip_;
};

}  // namespace services::viewService::views
