#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Http.hpp"
#include "utilities/iconLoaderUtility/IIconLoaderUtility.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::iconLoaderUtility {

// Draws icon records from the URL template of their icon type, whose "^" the
// icon's name replaces (percent-encoded as one path segment; "." and ".."
// give no address); the picture arrives over HTTP (PNG or JPEG) and is
// added to the holder as a bitmap at the icon's scale.
class IconLoaderUtility : public ::utilityBase::UtilityBase, public virtual IIconLoaderUtility {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.iconLoaderUtility::IconLoaderUtility";
    IconLoaderUtility();
    ~IconLoaderUtility() override;

    IIconPtr getIconUsingPIcon(const std::shared_ptr<pObjectLibrary::interfaces::IPIcon>& icon,
                               const std::shared_ptr<platform::display::DisplayObjectContainer>& holder, bool autoPlay,
                               double scale) override;

    // The template of an icon type ("http://…/avatars/^.png"); none unsets it.
    void setUrlTemplate(const std::string& iconType, std::optional<std::string> urlTemplate);
    // The icon's address; none for a type without a template, an empty name,
    // "." or "..".
    std::optional<std::string> iconUrl(const pObjectLibrary::interfaces::IPIcon& icon) const;
    // The client the icons load through (tests).
    void setHttpClient(std::shared_ptr<platform::net::IHttpClient> client) { http_ = std::move(client); }
    platform::net::IHttpClient& httpClient();

    static void registerPackage();

private:
    std::map<std::string, std::string> templates_;
    std::shared_ptr<platform::net::IHttpClient> http_;
};

}  // namespace utilities::iconLoaderUtility
