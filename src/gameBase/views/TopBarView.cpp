#include "gameBase/views/TopBarView.hpp"

namespace gameBase::views {

TopBarView::TopBarView(AssetGroupPtr assetObject, AssetGroupPtr gameBaseAssets, int width, int height,
                       ServiceAggregation* serviceAggregation,
                       std::shared_ptr<topBarComponent::TopBarParameterObject> params)
    : _serviceAggregation(serviceAggregation),
      _gameBaseDefaultAssets(std::move(gameBaseAssets)),
      _customAssets(std::move(assetObject)),
      _params(std::move(params)),
      _screenWidth(width),
      _screenHeight(height) {}

TopBarView::~TopBarView() = default;

void TopBarView::setValue(const std::string&, const std::string&, const std::string&) {}
void TopBarView::incrementValue(const std::string&, const std::string&, int) {}
void TopBarView::setSoundButtonStateOn() {}
void TopBarView::cleanup() {}
platform::display::DisplayObjectPtr TopBarView::takePiece(const std::string&) { return nullptr; }
void TopBarView::buildTopBacking() {}
void TopBarView::addCloseButton() {}
void TopBarView::addSoundToggle() {}
void TopBarView::addComponents() {}
void TopBarView::onClose(platform::events::Event&) {}
void TopBarView::onSoundToggle(platform::events::Event&) {}
bool TopBarView::isDevice() const { return false; }

}  // namespace gameBase::views
