/*
 * Builds the settings record from deployment addresses and makes it available through the class
 * registry. The other constructors end in the four-argument one, which fixes the slashes, so the
 * stored form does not depend on how an address was written. registerPackage() has to run before
 * lookUp() can find this class.
 */
#include "Registry.hpp"

#include "platform/base/Text.hpp"
#include "platform/reflect/ClassRegistry.hpp"

namespace {
// Adds a slash only where none ends the text; an empty string becomes "/".
std::string withSlash(std::string s) {
    if (!platform::base::text::endsWith(s, "/")) s += '/';
    return s;
}
// Strips all trailing slashes: "a//" becomes "a", and "/" becomes empty.
std::string withoutSlash(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}
}  // namespace

// TUMLET_CONFIG_URL and TUMLET_API_URL name the same API host; a build sets
// both alike.
Registry::Registry() : Registry(TUMLET_CONFIG_URL, TUMLET_API_URL, TUMLET_SITE_URL, TUMLET_ASSETS_URL) {}

Registry::Registry(std::string apiUrl, std::string siteUrl, std::string assetsUrl)
    : Registry(apiUrl, apiUrl, std::move(siteUrl), std::move(assetsUrl)) {}

Registry::Registry(std::string configurationUrl, std::string apiUrl, std::string siteUrl, std::string assetsUrl)
    : configurationURL_(withSlash(std::move(configurationUrl))) {
    overriddenSettings_["service.api.url"] = withSlash(std::move(apiUrl));
    overriddenSettings_["service.site.url"] = withoutSlash(std::move(siteUrl));
    overriddenSettings_["service.assets.url"] = withoutSlash(std::move(assetsUrl));
}

void Registry::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<Registry>());
}

std::shared_ptr<Registry> Registry::lookUp() {
    return std::dynamic_pointer_cast<Registry>(platform::reflect::ClassRegistry::instance().create(LOOKUP_NAME));
}
