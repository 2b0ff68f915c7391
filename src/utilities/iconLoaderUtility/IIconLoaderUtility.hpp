#pragma once
#include <memory>
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/events/Event.hpp"

namespace utilities::pObjectLibrary::interfaces {
class IPIcon;
}

namespace utilities::iconLoaderUtility {

// One icon being drawn: after startLoading() it sends IconEvent
// "ICON_LOADED" (its picture is then in the holder it was given, or the
// event's current target is the picture clip itself) or
// "ICON_FAILED_TO_LOAD", once, later on the loop.
class IIcon : public virtual platform::base::Object {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.iconLoaderUtility::IIcon";
    virtual void addEventListener(const std::string& type, const platform::events::Listener& listener,
                                  bool useCapture = false, int priority = 0, bool useWeakReference = false) = 0;
    virtual void removeEventListener(const std::string& type, const platform::events::Listener& listener,
                                     bool useCapture = false) = 0;
    virtual void startLoading() = 0;
};

using IIconPtr = std::shared_ptr<IIcon>;

// The world client's icon loader: draws the picture an icon record names
// (an avatar, an item, a pet) into a holder clip. Its content name is
// "IconLoaderUtility"; where no such utility is started, its accessor slots
// stay empty and callers fall back to their own default pictures.
class IIconLoaderUtility : public virtual core::interfaces::IUtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.iconLoaderUtility::IIconLoaderUtility";

    // The icon types written into icon records' iconType.
    static constexpr const char* ICON_TYPE_AVATAR = "avatar";
    static constexpr const char* ICON_TYPE_SYSTEM_DIALOGUE = "systemDialogue";

    // An icon of the record drawn into holder at scale; nothing loads before
    // its startLoading(). autoPlay: whether the picture's own clips play.
    virtual IIconPtr getIconUsingPIcon(const std::shared_ptr<pObjectLibrary::interfaces::IPIcon>& icon,
                                       const std::shared_ptr<platform::display::DisplayObjectContainer>& holder,
                                       bool autoPlay, double scale) = 0;
};

}  // namespace utilities::iconLoaderUtility
