#pragma once
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "utilities/iconLoaderUtility/IIconLoaderUtility.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

namespace services::systemDialogueService::dialogue {

// Fills a box's icon frame: the caller's icon record drawn through the icon
// loader utility, or the brand's letter logo "MagicPnew" (without a record,
// without an icon loader, or when the icon fails to load), fitted to the
// holder the frame offers. Sends the plain event "complete" after every
// placement. A late icon goes into a holder that may no longer be shown.
class IconHandler : public platform::events::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* DEFAULT_LOGO_SYMBOL = "MagicPnew";

    // The kind of box the icon is for (it decides the fitting).
    enum class WindowKind { Device, Web, Award };

    IconHandler(WindowKind kind, std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon);
    ~IconHandler() override;
    std::string qualifiedClassName() const override {
        return "com.pomarly.services.systemDialogueService.dialogue::IconHandler";
    }

    // Keeps the three values and runs addIcon().
    void addIconToPopupWindow(const std::shared_ptr<platform::display::DisplayObjectContainer>& holder, double scale,
                              const std::string& skinName = "");
    // Starts over with the kept values.
    void addIcon();
    // Places a picture (the given one, else the last one) into a holder (the
    // given one, else the kept one).
    void placeAndPositionIcon(const platform::display::DisplayObjectPtr& picture = nullptr,
                              const std::shared_ptr<platform::display::DisplayObjectContainer>& holder = nullptr);
    // Lets go of the icon on its way and of the holder.
    void cleanup();

    const platform::display::DisplayObjectPtr& lastPicture() const { return picture_; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& holder() const { return holder_; }

private:
    void placeDefaultLogo();
    void listenToIcon(bool on);
    void onIconLoaded(platform::events::Event& event);
    void onIconFailed(platform::events::Event& event);
    double awardFactor() const;

    WindowKind kind_;
    std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> iconRecord_;
    std::shared_ptr<platform::display::DisplayObjectContainer> holder_;
    double scale_ = 1;
    std::string skinName_;
    utilities::iconLoaderUtility::IIconPtr icon_;
    std::shared_ptr<platform::display::DisplayObjectContainer> loadHolder_;
    platform::display::DisplayObjectPtr picture_;
    platform::events::Listener loadedListener_ = platform::events::Listener::bind(this, &IconHandler::onIconLoaded);
    platform::events::Listener failedListener_ = platform::events::Listener::bind(this, &IconHandler::onIconFailed);
};

}  // namespace services::systemDialogueService::dialogue
