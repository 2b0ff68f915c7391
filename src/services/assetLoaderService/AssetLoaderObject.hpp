/*
 * Declares the asset group, which callers drive by loadAssets, then query through the getters once
 * the group events arrive. The record and the tag table are set at construction, the map is filled
 * by the map answer, and the file loads follow from the map. The two counters describe the current
 * pass, while the list of loads spans all passes until destroy(false) empties it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/FrameworkObjectBase.hpp"
#include "services/assetLoaderService/data/AssetMap.hpp"
#include "services/assetLoaderService/data/SubAppData.hpp"
#include "services/assetLoaderService/interfaces/IAssetLoaderObject.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"

namespace services::assetLoaderService {

// A forward declaration is enough for the pointer member; the source file includes the full type.
class AssetLoaderService;

// An asset group: the asset map of one sub-application and one file load
// per entry; it completes when every answer is in, failures included.
class AssetLoaderObject : public base::ServiceObjectBase, public virtual interfaces::IAssetLoaderObject {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.assetLoaderService::AssetLoaderObject";
    static constexpr const char* LOCALE = "US_EN";
    // Limit on clips started by one getAsset call before the walk stops going deeper.
    static constexpr int MAX_RECURSIONS = 100;

    AssetLoaderObject(AssetLoaderService* service, core::interfaces::ICore* core, const std::string& serviceName,
                      uint32_t viewId, platform::xml::XmlNode entry);
    ~AssetLoaderObject() override;

    // Only the first argument is used: an empty location means one built from the view name and
    // screen, and the second argument is ignored.
    void loadAssets(const std::string& mapLocation = "", const std::string& resolutionPrefix = "") override;
    platform::base::Value getAsset(const std::string& assetName,
                                   const std::optional<std::string>& instanceOrLinkageName = std::nullopt) override;
    platform::display::DisplayObjectPtr getScaledAsset(
        const std::string& assetName, const std::optional<std::string>& linkageName = std::nullopt,
        bool maintainAspectRatio = false, bool bitmapScaling = false,
        std::optional<platform::display::Point> screenResolution = std::nullopt) override;
    platform::library::ClassPtr getAssetClass(const std::string& assetName,
                                              const std::optional<std::string>& linkageName) override;
    std::optional<std::string> getAssetMapProperty(const std::string& propertyName) override;
    // The picture of a clip whose first child is a vector shape, or a picture
    // (this runtime's libraries hold their drawn art as pictures), drawn
    // into new transparent pixels of its size; null for anything else.
    static std::shared_ptr<platform::display::Bitmap> drawFirstChild(const platform::display::DisplayObjectPtr& clip);
    std::shared_ptr<platform::display::Bitmap> getBitmapAsset(
        const std::string& assetName, const std::optional<std::string>& instanceName = std::nullopt) override;
    // Counts answers, not successes, so it also rises for a file that failed.
    double assetFilesLoaded() const override { return assetFilesLoaded_; }
    // Fixed at the start of a pass; after a PNG reload it covers just the PNG entries.
    double assetFilesAmount() const override { return assetFilesAmount_; }
    int32_t percentLoaded() const override;
    void reloadPNGAssetsBeforeAwake() override;
    // With true the group stays usable; with false it is torn down for good, and further calls
    // change nothing.
    void destroy(bool onlyDisposeOfBitmapData = false) override;

    // Path resolution (also for tests).
    std::string determineAssetResolutionPrefix() const;
    static std::string chooseResolutionPrefix(int screenSide, const std::optional<std::string>& offered);
    std::string getPathToSource(const std::string& source) const;
    std::string assetMapRoot() const;
    // The references returned from here on are to live members, which destroy(false) empties or
    // resets; copy what must last longer.
    const data::SubAppData& record() const { return record_; }
    const data::AssetMap& assetMap() const { return map_; }
    const std::string& mapLocation() const { return mapLocation_; }
    const std::vector<interfaces::IFileLoaderObjectPtr>& fileLoads() const { return fileLoads_; }

private:
    void getPageParametersAndConfigValues();
    void loadMap(const std::string& location);
    void onMapAnswer(platform::events::Event& e);
    void mapFailed(const std::string& reason);
    void completeMap(platform::base::Value& parsed);
    void processAssetMapSubSections(bool pngOnly);
    void subscribe(const interfaces::IFileLoaderObjectPtr& file);
    void unsubscribe(interfaces::IFileLoaderObject& file);
    void assetFileHandler(platform::events::Event& e);
    void progress();
    void send(const char* eventIdentifier);
    data::AssetMapSubSectionPtr findEntry(const std::string& assetName) const;
    bool mainClassCompiledIn() const;

    // Set to null by destroy(false), so code that may run after a listener has to test wasCleaned_
    // before using it.
    AssetLoaderService* service_;  // not owned
    uint32_t subAppId_;
    data::SubAppData record_;
    data::AssetMap map_;
    std::string mapLocation_;
    std::string locale_;
    // Pairs of tag and replacement, applied in this order.
    std::vector<std::pair<std::string, std::string>> tags_;
    // Guards against a second teardown and turns late answers away.
    bool wasCleaned_ = false;
    // The total grows with each start event, while the loaded sum is recomputed on each progress
    // step.
    int32_t groupTotalBytes_ = 0, groupLoadedBytes_ = 0;
    double assetFilesLoaded_ = 0, assetFilesAmount_ = 0;
    // Shares ownership with the map entries, which point to the latest load.
    std::vector<interfaces::IFileLoaderObjectPtr> fileLoads_;
    // Null until a map is first requested and again after destroy(false).
    interfaces::IFileLoaderObjectPtr mapLoad_;
    platform::events::Listener fileListener_, mapListener_;
};

}  // namespace services::assetLoaderService
