#pragma once
#include <functional>
#include <memory>

#include "gameBase/views/ScreenView.hpp"

namespace gameBase::config {
class ExtraButtonData;
}

namespace gameBase::views {

// The start menu on the game's clip "splash": Play (or the game's own play
// options), Instructions and, except on a device in stand-alone mode, a
// close button. Every button sends a StartMenuEvent on the Dispatcher.
class StartMenuView : public ScreenView {
public:
    StartMenuView(interfaces::IScreenProxy* controller,
                  const platform::display::DisplayObjectPtr& screenAsset,
                  ServiceAggregation* serviceAggregation);
    ~StartMenuView() override;

    void closeScreenHandler(platform::events::Event& event) override;
    // An extra entry's click comes back here with the entry.
    void extraButtonCallback(config::ExtraButtonData& entry);

private:
    static ScreenDescription describe(StartMenuView* self, ServiceAggregation* serviceAggregation);
    void playClickHandler(platform::events::Event& event);
    void instructionsClickHandler(platform::events::Event& event);
};

}  // namespace gameBase::views
