#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace services::systemDialogueService::dialogue {

// The curtain under the box on screen: a shape over the whole screen,
// dimmed dark blue, that swallows every pointer event reaching it; clicks
// and double clicks also send "BLOCKER_CLICK_EVENT" on this object. The
// shape exists from createBlocker() to removeBlocker(). Delayed calls made
// here run on the animation clock and end with the curtain.
class StageBlocker : public platform::events::EventDispatcher {
public:
    static constexpr const char* BLOCKER_CLICK_EVENT = "BLOCKER_CLICK_EVENT";
    static constexpr uint32_t COLOUR = 0x00003C;
    static constexpr double ALPHA = 0.6;

    explicit StageBlocker(platform::display::Stage* stage);
    ~StageBlocker() override;
    std::string qualifiedClassName() const override {
        return "com.pomarly.services.systemDialogueService.dialogue::StageBlocker";
    }

    // Draws the shape when there is none, (re)adds it at the top of the
    // stage and attaches its pointer handling (once).
    void createBlocker();
    // Sizes the shape to the screen.
    void resizeBlocker();
    // Detaches the pointer handling, takes the shape off the stage and
    // drops it; the next createBlocker() draws a new one.
    void removeBlocker();
    // removeBlocker() and forgets the stage.
    void cleanup();

    // A call after seconds of the animation clock; answers its id.
    uint64_t delayedCall(double seconds, std::function<void()> call);
    // Cancels every pending delayed call but the one given.
    void killDelayedCalls(uint64_t except = 0);

    const std::shared_ptr<platform::display::Sprite>& shape() const { return shape_; }

private:
    void onClick(platform::events::Event& event);
    void onSwallow(platform::events::Event& event);
    void attach(bool on);
    void drawShape();

    platform::display::Stage* stage_;  // never owns
    std::shared_ptr<platform::display::Sprite> shape_;
    bool attached_ = false;
    std::set<uint64_t> delayed_;
    platform::events::Listener clickListener_ = platform::events::Listener::bind(this, &StageBlocker::onClick);
    platform::events::Listener swallowListener_ = platform::events::Listener::bind(this, &StageBlocker::onSwallow);
};

}  // namespace services::systemDialogueService::dialogue
