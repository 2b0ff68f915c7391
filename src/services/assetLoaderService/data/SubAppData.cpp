/*
 * Copies the wanted attributes of a descriptor entry into owned strings, so the record doesn't
 * depend on the XML document afterwards.
 */
#include "services/assetLoaderService/data/SubAppData.hpp"

namespace services::assetLoaderService::data {

SubAppData::SubAppData(int32_t viewId, platform::xml::XmlNode entry) : id(viewId) {
    // Without a usable element just the id is set and every text stays absent.
    if (!entry || !entry.isElement()) return;
    auto read = [&](const char* attribute) -> std::optional<std::string> {
        auto v = entry.attribute(attribute);
        return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
    };
    name = read("name");
    mainClass = read("mainClass");
    alternateResolutions = read("alternateResolutions");
    if (alternateResolutions && alternateResolutions->empty()) alternateResolutions.reset();
}

}  // namespace services::assetLoaderService::data
