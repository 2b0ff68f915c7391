/*
 * Loads one asset group and reports the outcome through a single callback. loadAssets() stores the
 * callback, obtains the group and listens for its two end events; whichever arrives first removes
 * both listeners and calls back with the group or with null.
 */
#include "gameBase/controllers/GameAssetsController.hpp"

#include "base/Report.hpp"
#include "gameBase/ServiceAggregation.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"

namespace gameBase::controllers {

using services::assetLoaderService::events::AssetLoaderEvent;

GameAssetsController::GameAssetsController() {
    loaded_ = platform::events::Listener::bind(this, &GameAssetsController::onLoaded);
    failed_ = platform::events::Listener::bind(this, &GameAssetsController::onFailed);
}

GameAssetsController::~GameAssetsController() { cleanup(); }

void GameAssetsController::loadAssets(Callback callback, ServiceAggregation* serviceAggregation, int gameBaseView) {
    callback_ = std::move(callback);
    auto* loader = serviceAggregation ? serviceAggregation->assetLoaderService() : nullptr;
    if (loader) {
        group_ = loader->createAssetLoaderObject(uint32_t(gameBaseView),
                                                 serviceAggregation->getSubAppItemXMLByViewID(gameBaseView));
    }
    // With no loader or no group the failure path runs at once, so the callback can be called
    // before loadAssets() returns.
    if (!group_) {
        onFailed(*std::make_shared<platform::events::Event>(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED));
        return;
    }
    // Listeners go on before the load starts, so that a group finishing immediately is still
    // heard.
    group_->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, loaded_);
    group_->addEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, failed_);
    listening_ = true;
    group_->loadAssets();
}

void GameAssetsController::stopListening() {
    if (!listening_ || !group_) return;
    group_->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED, loaded_);
    group_->removeEventListener(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED, failed_);
    listening_ = false;
}

void GameAssetsController::onLoaded(platform::events::Event&) {
    stopListening();
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another load does not have its new callback wiped afterwards.
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb(group_);
}

void GameAssetsController::onFailed(platform::events::Event&) {
    stopListening();
    ::base::Report::ERROR("GameAssetsController", ::base::Report::SEV_4_ERROR(),
                          "Game base default assets failed to load");
    // After a failure assetGroup() returns null, whereas onLoaded() keeps the group.
    group_.reset();
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb(nullptr);
}

void GameAssetsController::cleanup() {
    stopListening();
    group_.reset();
    callback_ = nullptr;
}

}  // namespace gameBase::controllers
