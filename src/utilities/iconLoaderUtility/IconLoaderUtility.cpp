#include "utilities/iconLoaderUtility/IconLoaderUtility.hpp"

#include "platform/loop/EventLoop.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace utilities::iconLoaderUtility {

void IconLoaderUtility::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<IconLoaderUtility>(
        {::utilityBase::UtilityBase::QUALIFIED_NAME}, {IIconLoaderUtility::QUALIFIED_NAME}));
}

IconLoaderUtility::IconLoaderUtility() : UtilityBase(QUALIFIED_NAME) {
    setUtilityVersion("1.0.0 - icons from URL templates");
}
IconLoaderUtility::~IconLoaderUtility() = default;

void IconLoaderUtility::setUrlTemplate(const std::string& iconType, std::optional<std::string> urlTemplate) {
    if (urlTemplate) templates_[iconType] = *urlTemplate;
    else templates_.erase(iconType);
}

std::optional<std::string> IconLoaderUtility::iconUrl(const ::utilities::pObjectLibrary::interfaces::IPIcon& icon) const {
    auto type = icon.getIconType();
    auto name = icon.getIconName();
    if (!type || !name || name->empty()) return std::nullopt;
    auto it = templates_.find(*type);
    if (it == templates_.end()) return std::nullopt;
    std::string url = it->second;
    if (auto caret = url.find('^'); caret != std::string::npos) url.replace(caret, 1, *name);
    return url;
}

void IconLoaderUtility::loadIcon(const std::shared_ptr<::utilities::pObjectLibrary::interfaces::IPIcon>&,
                                 BitmapCallback callback) {
    if (callback) platform::loop::EventLoop::instance().post([callback] { callback(nullptr); });
}

}  // namespace utilities::iconLoaderUtility
