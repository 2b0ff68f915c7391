#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"

namespace standAloneGames {

// What the entry view shows over its background when the game cannot be
// loaded: a plain message and a "Retry" button, centred on the screen.
class LoadFailedView : public platform::display::Sprite {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.standAloneGames::LoadFailedView";
    static constexpr const char* MESSAGE = "The game could not be loaded.\nCheck the connection and try again.";
    static constexpr const char* RETRY_LABEL = "Retry";

    // font: the face of both texts ("_sans" when empty); onRetry runs on
    // every press of the button.
    LoadFailedView(const std::string& font, std::function<void()> onRetry);
    ~LoadFailedView() override;
    std::string qualifiedClassName() const override { return QUALIFIED_NAME; }

    // Centres the panel on a screen of that size.
    void layout(double screenWidth, double screenHeight);

    const std::shared_ptr<platform::display::TextField>& message() const { return message_; }
    const std::shared_ptr<platform::display::Sprite>& retryButton() const { return button_; }

private:
    void onRetryClick(platform::events::Event& event);

    std::shared_ptr<platform::display::Shape> panel_;
    std::shared_ptr<platform::display::TextField> message_;
    std::shared_ptr<platform::display::Sprite> button_;
    std::shared_ptr<platform::display::TextField> label_;
    std::function<void()> onRetry_;
    platform::events::Listener clickListener_;
};

}  // namespace standAloneGames
