#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/xml/XmlDocument.hpp"

namespace services::assetLoaderService::data {

// What an asset group takes from a sub-application descriptor entry: its
// folder name, main class and resolution variants. The id is the view id
// the caller gives, not the entry's own.
struct SubAppData {
    int32_t id = 0;
    std::optional<std::string> name;
    std::optional<std::string> mainClass;
    // Empty counts as absent.
    std::optional<std::string> alternateResolutions;

    SubAppData() = default;
    SubAppData(int32_t viewId, platform::xml::XmlNode entry);
};

}  // namespace services::assetLoaderService::data
