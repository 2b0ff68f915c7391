#pragma once
#include "subApplications/vozizidOru/gameObjects/ui/UIButton.hpp"
#include "subApplications/vozizidOru/gameObjects/ui/UIDisplay.hpp"

namespace gameBase::rewardData {
class RewardData;
}

namespace subApplications::vozizidOru::gameObjects::ui {

// The device HUD: level, ZuzeRodi, time and score, a sound switch and a
// close button. It follows the reward data it is given (none: it shows its
// first texts) and ends play with a bubbling "close".
class UI : public platform::gpu::Sprite {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr double FACTOR = 1.5;

    UI(int adjustedWidth, int adjustedHeight, const std::weak_ptr<gameBase::rewardData::RewardData>& rewardData = {});
    ~UI() override;
    void cleanup();

    UIDisplay* levelsDisplay() const { return levels_.get(); }
    UIDisplay* zuzeRodiDisplay() const { return zuzeRodi_.get(); }
    UIDisplay* scoreDisplay() const { return score_.get(); }
    UITimerDisplay* timerDisplay() const { return timer_.get(); }
    UIButton* soundToggleButton() const { return sound_.get(); }
    UIButton* closeButton() const { return close_.get(); }

private:
    void onUpdateValue(platform::events::Event& e);
    void onSoundTouch(platform::events::Event& e);
    void onCloseTouch(platform::events::Event& e);

    std::shared_ptr<UIDisplay> levels_, zuzeRodi_, score_;
    std::shared_ptr<UITimerDisplay> timer_;
    std::shared_ptr<UIButton> sound_, close_;
    std::shared_ptr<platform::gpu::Sprite> hBox1_, hBox11_, hBox12_, hBox2_;
    std::weak_ptr<gameBase::rewardData::RewardData> reward_;
    platform::events::Listener update_, soundTouch_, closeTouch_;
};

}  // namespace subApplications::vozizidOru::gameObjects::ui
