#include "gameBase/GameBase.hpp"

#include "core/interfaces/ICore.hpp"
#include "gameBase/GPUAccelerationDetector.hpp"
#include "platform/display/MovieClip.hpp"

namespace gameBase {

GameBase::GameBase(std::string qualifiedClassName) : SubApplicationBase(std::move(qualifiedClassName)) {
    setSubApplicationVersion("2.0.0 - Game base with plain and in-world access points");
}

GameBase::~GameBase() = default;

AssetGroupPtr GameBase::assetObject() const { return _serviceAggregation ? _serviceAggregation->assetObject() : nullptr; }

void GameBase::init() {}

void GameBase::cleanup() {}

void GameBase::setIsInfoBarEnabled(bool value) { _isInfoBarEnabled = value; }

std::string GameBase::corePath() const { return coreRef() ? coreRef()->PATH_PREFIX() : std::string(); }

void GameBase::sync(AMFCallback successCallBack, AMFCallback errorCallback) {
    if (_serviceAggregation) _serviceAggregation->sync(std::move(successCallBack), std::move(errorCallback));
}

platform::base::Value GameBase::pGameState() const {
    return _serviceAggregation ? _serviceAggregation->pGameState() : platform::base::Value(nullptr);
}

bool GameBase::isCE() const { return _serviceAggregation && _serviceAggregation->isCE(); }

void GameBase::createTopBar() {}
void GameBase::toggleTopbarSound(platform::events::Event*) {}
void GameBase::killTopBar() {}
void GameBase::gameOverFromInfoBarHandler(platform::events::Event*) {}
void GameBase::addMobileFrame() {}
void GameBase::removeMobileFrame() {}

std::shared_ptr<platform::display::MovieClip> GameBase::getCheatMC(double, double, double, const std::string&) {
    return std::make_shared<platform::display::MovieClip>();
}

void GameBase::successInitAMFCallBack(const services::transportHTTPService::AMFResponsePtr&) {}
void GameBase::gameWonHandler(platform::events::Event*) {}
void GameBase::gameLostHandler(platform::events::Event*) {}
void GameBase::onGameEnd(bool) { gameOverHandler(); }
void GameBase::gameOverHandler(platform::events::Event*) {}

}  // namespace gameBase
