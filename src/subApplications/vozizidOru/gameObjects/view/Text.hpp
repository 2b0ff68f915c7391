#pragma once
#include <string>

#include "platform/anim/Juggler.hpp"
#include "platform/gpu/TextField.hpp"

namespace subApplications::vozizidOru::gameObjects::view {

// The lab's one banner: a big line of text that pops in over the game,
// stays a moment and goes.
class Text : public platform::gpu::TextField {
public:
    static constexpr const char* SHOWING_TEXT_COMPLETE = "SHOWING_TEXT_COMPLETE";
    static constexpr double START_SCALE = 0.5;
    static constexpr double END_SCALE = 1;
    static constexpr const char* FONT = "font";

    // The banner made last.
    static Text* instance;

    Text(platform::display::DisplayObjectContainer* parent, int width, int height, const std::string& text = "",
         double size = 72, uint32_t color = 0xFFFFFF);
    ~Text() override;

    void setText(const std::string& text, double animationTime = 0.5, double displayTextTime = 0.5);
    using platform::gpu::TextField::setText;
    void remove();
    void cleanup();
    bool isShowing() const { return parent() != nullptr; }

private:
    void recentre();
    platform::display::DisplayObjectContainer* parent_;  // never owns
    int stageWidth_, stageHeight_;
    std::shared_ptr<platform::anim::Tween> tween_;
    double displayTextTime_ = 0.5;
};

}  // namespace subApplications::vozizidOru::gameObjects::view
