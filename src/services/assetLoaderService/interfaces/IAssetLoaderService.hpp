#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/interfaces/IServiceBase.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"

namespace services::assetLoaderService::interfaces {

// Makes file loads and asset groups; the caller owns what it gets.
class IAssetLoaderService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.assetLoaderService.interfaces::IAssetLoaderService";

    // Nothing loads before loadFile.
    virtual IFileLoaderObjectPtr createFileLoaderObject(const std::string& fullFileName) = 0;
    // The group of a view id and a sub-application descriptor entry (an
    // element "subApplication": name, mainClass, alternateResolutions; a
    // null node for none). Nothing loads before loadAssets.
    virtual IAssetLoaderObjectPtr createAssetLoaderObject(uint32_t viewId = 0,
                                                          platform::xml::XmlNode subApplicationItemXML = {}) = 0;
    virtual std::string assetDeliveryBaseURL() const = 0;
};

}  // namespace services::assetLoaderService::interfaces
