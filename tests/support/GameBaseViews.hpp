#pragma once
// What the game base's views need around them in a test: the services of
// GameBaseWorld, an access point with reward data and a configuration, and
// the shipped art in the application's class space.
#include <memory>
#include <string>

#include "gameBase/config/GameFrameworkConfig.hpp"
#include "gameBase/rewardData/RewardData.hpp"
#include "platform/display/DisplayObject.hpp"
#include "support/GameBaseArt.hpp"
#include "support/GameBaseWorld.hpp"

namespace testsupport {

struct GameBaseViews : GameBaseWorld {
    GameBaseViews(int width, int height, bool isDevice = true, bool landscape = true, bool standalone = true);
    ~GameBaseViews();
    // A new instance of a symbol of the game base's or the game's library.
    platform::display::DisplayObjectPtr clip(const std::string& symbol) const;

    GameBaseArt art;
    std::shared_ptr<gameBase::rewardData::RewardData> reward;
    std::shared_ptr<gameBase::config::GameFrameworkConfig> config;
    bool wasStandalone;
};

}  // namespace testsupport
