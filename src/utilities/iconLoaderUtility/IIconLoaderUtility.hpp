#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/draw/BitmapData.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

namespace utilities::iconLoaderUtility {

// Draws icon records: an icon's type picks the URL template of its kind,
// whose "^" its name replaces; the picture arrives as a bitmap.
class IIconLoaderUtility : public virtual core::interfaces::IUtilityBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.iconLoaderUtility::IIconLoaderUtility";
    // A member's or host's picture in a friend list.
    static constexpr const char* ICON_TYPE_AVATAR = "ICON_TYPE_AVATAR";
    // A picture in a system dialogue.
    static constexpr const char* ICON_TYPE_SYSTEM_DIALOGUE = "ICON_TYPE_SYSTEM_DIALOGUE";

    // Null on failure.
    using BitmapCallback = std::function<void(const platform::draw::BitmapDataPtr&)>;

    // The URL template of an icon type ("…/^.png"); none unsets it.
    virtual void setUrlTemplate(const std::string& iconType, std::optional<std::string> urlTemplate) = 0;
    // The icon's address, or none for an unknown type or an empty name.
    virtual std::optional<std::string> iconUrl(const ::utilities::pObjectLibrary::interfaces::IPIcon& icon) const = 0;
    // Loads the icon's picture; the callback runs later, on the loop, once.
    virtual void loadIcon(const std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPIcon>& icon,
                          BitmapCallback callback) = 0;
};

}  // namespace utilities::iconLoaderUtility
