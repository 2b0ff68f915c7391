/*
 * Extends the game base world with reward data, a configuration and the installed art, wired to
 * one access point. The standalone mode is shared static state, so it is saved on construction and
 * put back on destruction.
 */
#include "support/GameBaseViews.hpp"

#include "gameBase/dispatcher/Dispatcher.hpp"
#include "gameBase/AssetLookup.hpp"

namespace testsupport {

GameBaseViews::GameBaseViews(int width, int height, bool isDevice, bool landscape, bool standalone)
    : GameBaseWorld(width, height, isDevice, landscape),
      reward(std::make_shared<gameBase::rewardData::RewardData>()),
      config(std::make_shared<gameBase::config::GameFrameworkConfig>()),
      wasStandalone(gameBase::config::GameFrameworkConfig::isStandalone()) {
    // The old mode was read in the initialiser list, before this overwrites it. The fake device
    // gets the same value so that both sources agree.
    gameBase::config::GameFrameworkConfig::setStandAloneMode(standalone);
    device->standalone = standalone;
    auto& access = makeAccess();
    access.setRewardData(reward);
    access.setGameFrameworkConfig(config);
    config->initialize(reward);
}

GameBaseViews::~GameBaseViews() {
    gameBase::config::GameFrameworkConfig::setStandAloneMode(wasStandalone);
    gameBase::dispatcher::Dispatcher::cleanup();
}

// The game base's library wins when both define the symbol; null when neither does.
platform::display::DisplayObjectPtr GameBaseViews::clip(const std::string& symbol) const {
    for (auto* lib : {art.gameAsset.get(), art.assets.get()}) {
        if (!lib) continue;
        if (auto definition = lib->getDefinition(symbol)) return gameBase::displayObjectOf(definition->newInstance());
    }
    return nullptr;
}

}  // namespace testsupport
