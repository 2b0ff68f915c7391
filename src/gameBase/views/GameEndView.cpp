#include "gameBase/views/GameEndView.hpp"

#include "platform/display/MovieClip.hpp"

namespace gameBase::views {

GameEndView::GameEndView(controllers::EndScreenController* controller,
                         std::shared_ptr<platform::display::DisplayObjectContainer> screenAsset,
                         ServiceAggregation* serviceAggregation)
    : ScreenView(nullptr, std::move(screenAsset), serviceAggregation), _endScreenController(controller) {
    _kind = Kind::EndScreen;
    createLayout();
}

GameEndView::~GameEndView() = default;

void GameEndView::createLayout() { ScreenView::createLayout(); }
void GameEndView::updateButtonTextForStandaloneGame() {}
void GameEndView::setStandaloneButtonState() {}
void GameEndView::standaloneShowZuzerodiSentStatus(bool) {}
void GameEndView::updateScore(int) {}
void GameEndView::updateZuzerodi(int) {}
void GameEndView::updateZuzerodiBonus(int) {}
void GameEndView::runPiggyBankAnimation() {}
void GameEndView::runGameOverTitleAnimation() {}
void GameEndView::stopAnimations() {}
void GameEndView::showNetworkStatus() {}
void GameEndView::showBestScoreIcon() {}
void GameEndView::hideBestScoreIcon() {}
void GameEndView::hideBonusZuzerodi() {}
void GameEndView::setEnabled(bool value) { ScreenView::setEnabled(value); }
void GameEndView::destroy() { ScreenView::destroy(); }
void GameEndView::ripAssets() {}
void GameEndView::initForStandalone() {}
void GameEndView::onAppStoreClick(platform::events::Event&) {}
bool GameEndView::isStandalone() const { return false; }

}  // namespace gameBase::views
