#pragma once
// The shipped art of the game base: its library "gameAsset" (button skins,
// end screens, log-in panels, top bar pieces, frames) and the lab game's
// library "assets" (start menu, instruction pages, cursor), read from data/
// and installed into the application's class space; and asset groups and an
// asset loader over them that answer on the next turn of the loop.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/FrameworkObjectBase.hpp"
#include "platform/library/AssetLibrary.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderService.hpp"

namespace testsupport {

struct GameBaseArt {
    GameBaseArt();
    ~GameBaseArt();
    std::shared_ptr<platform::library::AssetLibrary> gameAsset;
    std::shared_ptr<platform::library::AssetLibrary> assets;
};

// An asset group of named libraries and loose assets.
class FakeAssetGroup : public base::ServiceObjectBase,
                       public virtual services::assetLoaderService::interfaces::IAssetLoaderObject {
public:
    FakeAssetGroup(core::interfaces::ICore* core, int viewId);

    std::map<std::string, std::shared_ptr<platform::library::AssetLibrary>> libraries;
    std::map<std::string, platform::base::Value> files;
    bool failToLoad = false;
    int destroyCalls = 0;

    void loadAssets(const std::string& mapLocation = "", const std::string& resolutionPrefix = "") override;
    platform::base::Value getAsset(const std::string& assetName,
                                   const std::optional<std::string>& instanceOrLinkageName = std::nullopt) override;
    platform::display::DisplayObjectPtr getScaledAsset(const std::string&, const std::optional<std::string>&, bool,
                                                       bool, std::optional<platform::display::Point>) override {
        return nullptr;
    }
    platform::library::ClassPtr getAssetClass(const std::string& assetName,
                                              const std::optional<std::string>& linkageName) override;
    std::optional<std::string> getAssetMapProperty(const std::string&) override { return std::nullopt; }
    // As the real group: the library content's clip of that instance name,
    // its first child drawn.
    std::shared_ptr<platform::display::Bitmap> getBitmapAsset(const std::string& assetName,
                                                              const std::optional<std::string>& instanceName) override;
    double assetFilesLoaded() const override { return 1; }
    double assetFilesAmount() const override { return 1; }
    int32_t percentLoaded() const override { return 100; }
    void reloadPNGAssetsBeforeAwake() override {}
    void destroy(bool onlyDisposeOfBitmapData = false) override;
};

// Hands out the game base's group (view 4289) and records what was asked.
class FakeAssetLoaderService : public serviceBase::ServiceBase,
                               public virtual services::assetLoaderService::interfaces::IAssetLoaderService {
public:
    FakeAssetLoaderService() : ServiceBase("com.pomarly.tests.assets::FakeAssetLoaderService") {}
    services::assetLoaderService::interfaces::IFileLoaderObjectPtr createFileLoaderObject(const std::string&) override {
        return nullptr;
    }
    services::assetLoaderService::interfaces::IAssetLoaderObjectPtr createAssetLoaderObject(
        uint32_t viewId = 0, platform::xml::XmlNode subApplicationItemXML = {}) override;
    std::string assetDeliveryBaseURL() const override { return ""; }

    // The group the next request gets (made on demand when null).
    std::shared_ptr<FakeAssetGroup> nextGroup;
    struct Request {
        uint32_t viewId;
        std::string name;
    };
    std::vector<Request> requests;
};

}  // namespace testsupport
