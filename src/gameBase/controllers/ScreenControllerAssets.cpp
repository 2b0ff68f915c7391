#include "gameBase/controllers/ScreenController.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"

namespace gameBase::controllers {

// The art: the symbol of the controller's library in its asset group.
platform::display::DisplayObjectPtr ScreenController::getAssetFromMainSymbol() {
    if (!assetObject_) return nullptr;
    std::string symbol = getMainSymbolAssetName();
    auto art = assetObject_->getAsset(getJsonAssetName(), symbol.empty() ? std::nullopt : std::optional(symbol));
    return art.asRefOf<platform::display::DisplayObject>();
}

}  // namespace gameBase::controllers
