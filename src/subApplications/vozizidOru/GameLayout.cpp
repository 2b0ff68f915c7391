/*
 * Fits the game scene to the screen, then positions its parts in the scene's own coordinates.
 * setGamePositionAndScale has to run first, because makeGameLayout reads the stretch factors and
 * adjusted size it works out; before that they hold the plain design values.
 */
#include "subApplications/vozizidOru/GameLayout.hpp"

#include <algorithm>
#include <cmath>

namespace subApplications::vozizidOru {

using platform::display::DisplayObject;
using platform::display::DisplayObjectPtr;

void GameLayout::setGamePositionAndScale(DisplayObject& scene, double W, double H, double T) {
    double w = W;
    double h = H - BOARD_Y_FOR_TUBES - T;
    scene.setY(T + BOARD_Y_FOR_TUBES);
    scene.setScale(std::min(w / DESIGN_WIDTH, h / DESIGN_HEIGHT));
    // The scale follows the tighter side, and the stretch records how much further the other side
    // reaches. With W 2001, H 1016 and T 0, h is 994 and the scale 2; hStretch_ is about 1.25, the
    // adjusted width 1000 (1000.5 cut down) and the height stays 497.
    double r = w / h;
    if (r > DESIGN_PROPORTION) {
        hStretch_ = r / DESIGN_PROPORTION;
        vStretch_ = 1;
    } else {
        hStretch_ = 1;
        vStretch_ = DESIGN_PROPORTION / r;
    }
    adjustedWidth_ = static_cast<int>(DESIGN_WIDTH * hStretch_);
    adjustedHeight_ = static_cast<int>(DESIGN_HEIGHT * vStretch_);
}

void GameLayout::makeGameLayout(platform::display::DisplayObjectContainer& scene, const DisplayObjectPtr& background,
                                const DisplayObjectPtr& board, const DisplayObjectPtr& character,
                                const DisplayObjectPtr& jar1, const DisplayObjectPtr& jar2,
                                const DisplayObjectPtr& flask, const DisplayObjectPtr& hintView,
                                const DisplayObjectPtr& hud, bool hasTopToolBar) {
    const double aw = adjustedWidth_, ah = adjustedHeight_;
    auto bounds = [&](const DisplayObjectPtr& o) { return o->getBounds(&scene); };
    scene.addChild(background);
    scene.addChild(board);
    // Adding the gap between the wanted edge and the present one lands the edge exactly, wherever
    // the object's origin lies. The parts below are aligned the same way.
    background->setY(background->y() + ah - bounds(background).bottom());
    if (!hasTopToolBar) background->setY(background->y() + (ah - DESIGN_HEIGHT));
    board->setY(board->y() + background->y());
    if (hud) scene.addChild(hud);
    scene.addChild(character);
    double boardWidth = bounds(board).width;
    auto cb = bounds(character);
    // Without a top bar the character is centred between the board's width and the right edge:
    // with aw 1000, board 600 and character 100, its right side goes to 850 and its centre to 800.
    if (hasTopToolBar) character->setX(character->x() + aw - cb.right());
    else character->setX(character->x() + (aw + boardWidth + cb.width) / 2 - cb.right());
    character->setY(character->y() + ah - bounds(character).bottom() + 30 * vStretch_);
    scene.addChild(jar1);
    scene.addChild(jar2);
    jar2->setX(jar2->x() + aw - bounds(jar2).right());
    jar2->setY(jar2->y() + ah - bounds(jar2).bottom() + 25 * vStretch_);
    // jar1 is placed relative to jar2, so jar2 must already have its final position.
    jar1->setX(jar2->x() - 55 * hStretch_);
    jar1->setY(jar2->y() + 20 * vStretch_);
    scene.addChild(flask);
    flask->setX(482);
    flask->setY(flask->y() + ah - bounds(flask).bottom());
    if (auto* b = dynamic_cast<platform::display::DisplayObjectContainer*>(board.get()); b && hintView)
        b->addChild(hintView);
    if (hud) {
        // The hud may fill what the board leaves free, less 20: 380 for aw 1000 and a board of
        // 600. A wider one is shrunk, and its vertical scale follows the horizontal one to keep
        // its proportions.
        double m = std::trunc(aw - boardWidth - 20);
        if (hud->width() > m) {
            hud->setWidth(m);
            hud->setScaleY(hud->scaleX());
            hud->setHeight(std::trunc(hud->height()));
        }
        hud->setX(aw - hud->width() - 8);
        hud->setY(-12);
    }
}

}  // namespace subApplications::vozizidOru
