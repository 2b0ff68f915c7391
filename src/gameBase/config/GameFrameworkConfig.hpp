#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameBase/config/ExtraButtonData.hpp"
#include "gameBase/panels/PanelData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace gameBase::rewardData {
class RewardData;
}
namespace gameBase::config {

// The per-game settings that a game fills in its userInit, with the
// process-wide stand-alone flag.
class GameFrameworkConfig {
public:
    GameFrameworkConfig() = default;

    // One value for the whole process, whichever instance writes it.
    static bool isStandalone() { return standalone_; }
    static void setStandAloneMode(bool value) { standalone_ = value; }
    void setIsStandalone(bool value) { standalone_ = value; }

    // The game's server service name, when set.
    std::optional<std::string> amfServiceName;
    // The game's compiled library name.
    std::string assetName() const { return "assets"; }
    bool usingBackgroundMinScalingForAlignment = false;
    std::shared_ptr<platform::display::Sprite> cursorSprite;
    panels::PanelDataPtr startPlateData, wonPlateData, lostPlateData;
    panels::PanelDataPtr tagLinePlateData, badgePlateData;
    std::optional<std::string> splashLogoAlignment;
    std::string getSplashScreenSkin_assetName() const { return "splashScreen"; }
    std::string getGameWonScreenSkin_assetName() const { return "gameWonScreen"; }

    // Write-only; never owned. Setting topBarVisible applies to it at once.
    // The top bar that setTopBarVisible shows and hides.
    void setTopBarController(platform::display::DisplayObject* topBar) { topBarController_ = topBar; }
    bool topBarVisible() const { return topBarVisible_; }
    void setTopBarVisible(bool value);

    // Null until the game adds one.
    const std::optional<std::vector<config::ExtraButtonDataPtr>>& extraStartMenuButtons() const {
        return extraButtons_;
    }
    void addStartMenuExtraButton(const std::string& label, int32_t playOptionId);

    void initialize(std::shared_ptr<rewardData::RewardData> rewardData) { rewardData_ = std::move(rewardData); }
    const std::shared_ptr<rewardData::RewardData>& rewardData() const { return rewardData_; }
    // Drops the reward data and empties the list of extra buttons.
    void cleanup();

private:
    static inline bool standalone_ = false;
    platform::display::DisplayObject* topBarController_ = nullptr;
    bool topBarVisible_ = true;
    std::optional<std::vector<config::ExtraButtonDataPtr>> extraButtons_;
    std::shared_ptr<rewardData::RewardData> rewardData_;
};

using GameFrameworkConfigPtr = std::shared_ptr<GameFrameworkConfig>;

}  // namespace gameBase::config
