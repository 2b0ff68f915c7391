/*
 * Puts one reusable hand beside a board cell and switches its frame listener on and off with it;
 * after cleanup() the hand is gone, so showing and hiding do nothing.
 */
#include "subApplications/vozizidOru/gameObjects/HintView.hpp"

#include "gameBase/assets/SoundScheduler.hpp"
#include "subApplications/vozizidOru/characterBaseObjects/Factory.hpp"
#include "subApplications/vozizidOru/enum/Constants.hpp"
#include "subApplications/vozizidOru/gameObjects/Node.hpp"

namespace subApplications::vozizidOru::gameObjects {

HintView::HintView() { hand_ = characterBaseObjects::Factory::createCharacterForXmlAssetName("hintHand.xml"); }

void HintView::showHintAt(Node& node) {
    if (!hand_) return;
    gameBase::assets::SoundScheduler::playSound("hintSnd");
    const double size = enum_::Constants::TILE_SIZE;
    // With a 45-unit tile the hand lands 15.75 to the right of the cell's position and 9 less in
    // y.
    setX(node.x() + 0.35 * size);
    setY(node.y() - 0.2 * size);
    addChild(hand_);
    hand_->addRemoveEnterFrameListener(true);
}

void HintView::hideHint() {
    if (!shown()) return;
    hand_->addRemoveEnterFrameListener(false);
    removeChild(hand_);
}

void HintView::cleanup() {
    if (hand_) hand_->cleanup();
    hand_ = nullptr;
    removeChildren();
}

}  // namespace subApplications::vozizidOru::gameObjects
