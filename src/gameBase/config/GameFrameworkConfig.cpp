/*
 * Keeps the top bar's visibility in step with the settings and manages the list of extra
 * start-menu buttons.
 */
#include "gameBase/config/GameFrameworkConfig.hpp"

#include "gameBase/rewardData/RewardData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace gameBase::config {

void GameFrameworkConfig::setTopBarVisible(bool value) {
    topBarVisible_ = value;
    if (topBarController_) topBarController_->setVisible(value);
}

void GameFrameworkConfig::addStartMenuExtraButton(const std::string& label, int32_t playOptionId) {
    if (!extraButtons_) extraButtons_.emplace();
    extraButtons_->push_back(std::make_shared<config::ExtraButtonData>(label, playOptionId));
}

void GameFrameworkConfig::cleanup() {
    rewardData_.reset();
    if (extraButtons_) {
        // The records are shared pointers that others may still hold, so their callbacks are
        // dropped first. The list itself stays present but empty.
        for (auto& b : *extraButtons_) b->cleanup();
        extraButtons_->clear();
    }
}

}  // namespace gameBase::config
