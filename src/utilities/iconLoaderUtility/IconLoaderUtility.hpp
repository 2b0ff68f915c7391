#pragma once
#include <map>
#include <string>

#include "utilities/iconLoaderUtility/IIconLoaderUtility.hpp"
#include "utilityBase/UtilityBase.hpp"

namespace utilities::iconLoaderUtility {

// Draws icon records from the URL template of their type.
class IconLoaderUtility : public ::utilityBase::UtilityBase, public virtual IIconLoaderUtility {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.utilities.iconLoaderUtility::IconLoaderUtility";
    IconLoaderUtility();
    ~IconLoaderUtility() override;

    void setUrlTemplate(const std::string& iconType, std::optional<std::string> urlTemplate) override;
    std::optional<std::string> iconUrl(const ::utilities::pObjectLibrary::interfaces::IPIcon& icon) const override;
    void loadIcon(const std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPIcon>& icon,
                  BitmapCallback callback) override;

    static void registerPackage();

private:
    std::map<std::string, std::string> templates_;
};

}  // namespace utilities::iconLoaderUtility
