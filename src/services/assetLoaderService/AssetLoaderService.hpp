#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/library/Loader.hpp"
#include "platform/net/Http.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"

namespace services::assetLoaderService {

// Makes file loads and asset groups and carries what the package shares:
// the loader context of decoded libraries, the statistics prefix, the HTTP
// client of remote files. Ready at once.
class AssetLoaderService : public serviceBase::ServiceBase, public virtual interfaces::IAssetLoaderService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.assetLoaderService::AssetLoaderService";
    static constexpr const char* VERSION =
        "AssetLoaderService 1.8.0 - BitmapData is now disposed when a file loader object is destroyed, and other "
        "cleanup implemented";

    AssetLoaderService();
    ~AssetLoaderService() override;

    void init() override;

    interfaces::IFileLoaderObjectPtr createFileLoaderObject(const std::string& fullFileName) override;
    interfaces::IAssetLoaderObjectPtr createAssetLoaderObject(uint32_t viewId = 0,
                                                              platform::xml::XmlNode subApplicationItemXML = {}) override;
    std::string assetDeliveryBaseURL() const override { return assetDeliveryBaseURL_; }

    // The shared loader context of decoded libraries (the core's).
    const platform::library::LoaderContext& context() const { return context_; }
    // The client of every remote file; the process's unless replaced
    // (before the first load).
    platform::net::IHttpClient& httpClient();
    void setHttpClient(std::shared_ptr<platform::net::IHttpClient> client) { http_ = std::move(client); }

    // Sends every clip of the root's child `containerName` to its first
    // frame and stops it; true when that child held at least one clip.
    static bool stopSoundAssets(const platform::library::Loader* library, const std::string& containerName);

    // The package's registration: the class and its accessor's slots.
    static void registerPackage();

private:
    std::string assetDeliveryBaseURL_;
    platform::library::LoaderContext context_;
    std::shared_ptr<platform::net::IHttpClient> http_;
};

}  // namespace services::assetLoaderService
