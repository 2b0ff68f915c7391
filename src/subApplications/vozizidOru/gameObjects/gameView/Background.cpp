/*
 * Builds still scenery from named bitmaps. A picture whose texture cannot be found stays null and
 * is left out, so each use tests its pointer first. Children added later are drawn above earlier
 * ones, which makes the order of the addChild calls part of the look.
 */
#include "subApplications/vozizidOru/gameObjects/gameView/Background.hpp"

#include "subApplications/vozizidOru/resource/Assets.hpp"
#include "subApplications/vozizidOru/utils/AlignUtil.hpp"

namespace subApplications::vozizidOru::gameObjects::gameView {

namespace {
std::shared_ptr<platform::gpu::Image> picture(const std::string& assetName) {
    auto* assets = resource::Assets::getInstance();
    auto texture = assets ? assets->getTextureFromBitmap(assetName) : nullptr;
    if (!texture) return nullptr;
    return std::make_shared<platform::gpu::Image>(texture);
}
}  // namespace

Background::Background(int adjustedWidth, int adjustedHeight) {
    image1_ = picture("backgroundExportImage1");
    image2_ = picture("backgroundExportImage2");
    image3_ = picture("backgroundExportImage3");
    // Added first, so the other two pictures cover it where they overlap.
    if (image3_) {
        addChild(image3_);
        utils::AlignUtil::alignDisplayObjectWithinParent(*image3_, adjustedWidth, adjustedHeight, "right", "bottom");
    }
    if (image2_) {
        addChild(image2_);
        // Starts where the first picture ends, or at 0 without one: a first picture 300 wide puts
        // this at x 300.
        image2_->setX(image1_ ? image1_->width() : 0);
    }
    if (image1_) addChild(image1_);
}

void Background::cleanup() {
    // The pictures' pixels belong to the game's asset group: only the
    // references go.
    removeChildren();
    image1_ = image2_ = image3_ = nullptr;
}

BurntBackground::BurntBackground() {
    if (auto* assets = resource::Assets::getInstance())
        if (auto t = assets->getTextureFromBitmap("burntBoard")) addChild(image_ = std::make_shared<platform::gpu::Image>(t));
}

void BurntBackground::cleanup() {
    removeChildren();
    image_ = nullptr;
}

}  // namespace subApplications::vozizidOru::gameObjects::gameView
