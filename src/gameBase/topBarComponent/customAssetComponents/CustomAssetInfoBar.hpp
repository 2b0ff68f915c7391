#pragma once
#include <memory>
#include <string>

#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "gameBase/topBarComponent/customAssetComponents/BaseComponent.hpp"

namespace gameBase::topBarComponent::customAssetComponents {

using IAssetLoaderObjectPtr = std::shared_ptr<services::assetLoaderService::interfaces::IAssetLoaderObject>;

// The root of the XML-described bar and the asset provider of its nodes.
class CustomAssetInfoBar : public BaseComponent {
public:
    static constexpr const char* LAYOUT_TAG = "layout";

    CustomAssetInfoBar(ServiceAggregation* serviceAggregation, platform::xml::XmlNode data,
                       int32_t artAssetScreenWidth, int32_t artAssetScreenHeight,
                       IAssetLoaderObjectPtr gameBaseDefaultAssets,
                       IAssetLoaderObjectPtr customAssets);
    // Builds and lays out the tree (after construction).
    void build();

    void create() override;
    // A bitmap cut out of an atlas: "<atlasName>.<assetId>" or the id alone.
    platform::display::DisplayObjectPtr getAsset(const std::string& assetId, double scale = 1,
                                                 const std::optional<std::string>& atlasName = std::nullopt);
    // The symbol of that name from the game base's library "gameAsset".
    platform::display::DisplayObjectPtr getAssetFromGameAssets(const std::string& assetId);
    void setSoundButtonStateOn();
    void cleanup() override;
    double barScale() const { return scale_; }

private:
    IAssetLoaderObjectPtr gameBaseAssets_, customAssets_;
    int32_t artWidth_, artHeight_;
};

}  // namespace gameBase::topBarComponent::customAssetComponents
