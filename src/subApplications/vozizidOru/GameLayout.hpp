#pragma once
#include "platform/display/DisplayObject.hpp"

namespace subApplications::vozizidOru {

// Fits the scene's design area of 800 × 497 to a landscape screen below the
// top bar and places the lab's parts in the visible area.
class GameLayout {
public:
    static constexpr double DESIGN_WIDTH = 800;
    static constexpr double DESIGN_HEIGHT = 497;
    static constexpr double DESIGN_PROPORTION = 800.0 / 497.0;
    static constexpr double DESIGN_TOOLBAR_HEIGHT = 103;  // kept for reference; not used
    static constexpr double BOARD_Y_FOR_TUBES = 22;

    // Scales and places the scene for a screen of W × H with a top bar of
    // the given height (0 on a device), and works out the adjusted size.
    void setGamePositionAndScale(platform::display::DisplayObject& scene, double screenWidth, double screenHeight,
                                 double toolBarHeight);
    // Adds the parts in order and places them; hud may be null. Off a
    // device (hasTopToolBar) the character stands at the right edge.
    void makeGameLayout(platform::display::DisplayObjectContainer& scene,
                        const platform::display::DisplayObjectPtr& background,
                        const platform::display::DisplayObjectPtr& board,
                        const platform::display::DisplayObjectPtr& character,
                        const platform::display::DisplayObjectPtr& jar1, const platform::display::DisplayObjectPtr& jar2,
                        const platform::display::DisplayObjectPtr& flask,
                        const platform::display::DisplayObjectPtr& hintView,
                        const platform::display::DisplayObjectPtr& hud, bool hasTopToolBar);

    int adjustedWidth() const { return adjustedWidth_; }
    int adjustedHeight() const { return adjustedHeight_; }
    double horizontalStretch() const { return hStretch_; }
    double verticalStretch() const { return vStretch_; }
    void cleanup() {}

private:
    double hStretch_ = 1, vStretch_ = 1;
    int adjustedWidth_ = 800, adjustedHeight_ = 497;
};

}  // namespace subApplications::vozizidOru
