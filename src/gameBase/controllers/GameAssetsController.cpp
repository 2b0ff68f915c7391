#include "gameBase/controllers/GameAssetsController.hpp"

#include "base/Report.hpp"

namespace gameBase::controllers {

GameAssetsController::~GameAssetsController() { cleanup(); }

void GameAssetsController::loadAssets(Callback callback, ServiceAggregation*, int) {
    callback_ = std::move(callback);
    ::base::Report::ERROR("GameAssetsController", ::base::Report::SEV_4_ERROR(), "Game base default assets failed to load");
    auto cb = std::move(callback_);
    callback_ = nullptr;
    if (cb) cb(nullptr);
}

void GameAssetsController::onLoaded(platform::events::Event&) {}
void GameAssetsController::onFailed(platform::events::Event&) {}
void GameAssetsController::stopListening() {}

void GameAssetsController::cleanup() {
    stopListening();
    group_.reset();
    callback_ = nullptr;
}

}  // namespace gameBase::controllers
