/*
 * Builds the bar from its XML element and serves pictures to the nodes in it. Construction fixes
 * one scale for the tree, build() creates a layout for each child element and then places them by
 * the screen size, and nodes can fetch bitmaps or library symbols through the provider methods.
 * Without a service object the art size stands in for the screen.
 */
#include "gameBase/topBarComponent/customAssetComponents/CustomAssetInfoBar.hpp"

#include "core/utils/CoreReport.hpp"

#include "gameBase/ServiceAggregation.hpp"
#include "gameBase/assets/Resource.hpp"
#include "gameBase/enum/AssetNames.hpp"
#include "platform/base/Trace.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"

namespace gameBase::topBarComponent::customAssetComponents {

namespace {
// Averages the two screen-to-art ratios, so a different aspect ratio is shared between the axes.
// Art of 1000 by 500 on a 2000 by 750 screen gives (2 + 1.5) / 2 = 1.75. The guard also keeps the
// divisions from meeting zero.
double scaleOfBar(ServiceAggregation* access, int32_t artWidth, int32_t artHeight) {
    if (!core::utils::CoreReport::guard(artWidth > 0 && artHeight > 0, "CustomAssetInfoBar",
                                        "the art size must be above 0; the bar is drawn at scale 1"))
        return 1;
    double w = access ? access->width() : artWidth, h = access ? access->height() : artHeight;
    return (w / artWidth + h / artHeight) / 2;
}
}  // namespace

// The base is initialised before the members, so the asset loaders are not yet set while its
// constructor runs.
CustomAssetInfoBar::CustomAssetInfoBar(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data,
                                       int32_t artAssetScreenWidth, int32_t artAssetScreenHeight,
                                       IAssetLoaderObjectPtr gameBaseDefaultAssets,
                                       IAssetLoaderObjectPtr customAssets)
    : BaseComponent(serviceAggregation, data, scaleOfBar(serviceAggregation, artAssetScreenWidth, artAssetScreenHeight),
                    this),
      gameBaseAssets_(std::move(gameBaseDefaultAssets)),
      customAssets_(std::move(customAssets)),
      artWidth_(artAssetScreenWidth),
      artHeight_(artAssetScreenHeight) {}

void CustomAssetInfoBar::build() {
    create();
    double w = serviceAggregation_ ? serviceAggregation_->width() : artWidth_;
    double h = serviceAggregation_ ? serviceAggregation_->height() : artHeight_;
    // Placing waits until every layout has been created.
    for (auto& child : children_) child->createLayout(w, h);
}

// Appends without clearing, so a second call would add a second set of layouts.
void CustomAssetInfoBar::create() {
    for (const auto& element : data_.elements()) {
        auto layout = std::make_shared<Layout>(serviceAggregation_, element, scale_, this);
        layout->create();
        children_.push_back(layout);
        addChild(layout);
    }
}

platform::display::DisplayObjectPtr CustomAssetInfoBar::getAsset(const std::string& assetId, double scale,
                                                                  const std::optional<std::string>& atlasName) {
    auto* store = assets::Resource::getInstance();
    if (!store) return nullptr;
    // Atlas "bar" and asset "coin" are looked up as "bar.coin".
    return store->getBitmapFromPngAndXml(atlasName ? *atlasName + "." + assetId : assetId, scale);
}

platform::display::DisplayObjectPtr CustomAssetInfoBar::getAssetFromGameAssets(const std::string& assetId) {
    if (!gameBaseAssets_) return nullptr;
    return gameBaseAssets_->getAsset(enums::AssetNames::GAMEBASE_JSON_LIBRARY_ASSET_ID, assetId)
        .asRefOf<platform::display::DisplayObject>();
}

void CustomAssetInfoBar::setSoundButtonStateOn() {
    for (auto& child : children_)
        if (auto layout = std::dynamic_pointer_cast<Layout>(child)) layout->setSoundButtonStateOn();
}

void CustomAssetInfoBar::cleanup() {
    // Once this is null, the size lookups fall back to the art size. The loaders go last, so
    // library symbols stay reachable during the base cleanup; afterwards getAssetFromGameAssets()
    // returns null.
    serviceAggregation_ = nullptr;
    BaseComponent::cleanup();
    gameBaseAssets_.reset();
    customAssets_.reset();
}

}  // namespace gameBase::topBarComponent::customAssetComponents
