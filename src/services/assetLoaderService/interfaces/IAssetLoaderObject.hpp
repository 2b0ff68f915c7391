#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/draw/Geom.hpp"
#include "platform/display/Shape.hpp"
#include "platform/library/ClassDomain.hpp"

namespace services::assetLoaderService::interfaces {

// Every file one sub-application needs, from its asset map. Subscribe to
// "ALS_ASSET_GROUP_LOADED" and "ALS_ASSET_GROUP_NOT_LOADED", call
// loadAssets() and read assets after "ALS_ASSET_GROUP_LOADED". An empty
// second name counts as none.
class IAssetLoaderObject : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.assetLoaderService.interfaces::IAssetLoaderObject";

    // Without a map location: the map of the record's name from its standard
    // place, in the resolution variant the screen calls for.
    virtual void loadAssets(const std::string& mapLocation = "", const std::string& resolutionPrefix = "") = 0;
    // The whole loaded file (a Bitmap, a library's root clip, a text, a
    // sound), or with a second name: a new instance of that class (the
    // program's first, then the library's), else the library root's child of
    // that instance name; null when there is none.
    virtual platform::base::Value getAsset(const std::string& assetName,
                                           const std::optional<std::string>& instanceOrLinkageName = std::nullopt) = 0;
    // The asset scaled from the map's design resolution to the screen (or
    // screenResolution); with bitmapScaling a scaled Bitmap copy.
    virtual platform::display::DisplayObjectPtr getScaledAsset(
        const std::string& assetName, const std::optional<std::string>& linkageName = std::nullopt,
        bool maintainAspectRatio = false, bool bitmapScaling = false,
        std::optional<platform::draw::Point> screenResolution = std::nullopt) = 0;
    virtual platform::library::ClassPtr getAssetClass(const std::string& assetName,
                                                      const std::optional<std::string>& linkageName) = 0;
    // A top-level property of the map as text; null (and a report) when missing.
    virtual std::optional<std::string> getAssetMapProperty(const std::string& propertyName) = 0;
    // The vector shape that is the first child of the library root's child
    // instanceName, drawn into a new bitmap; null when there is none.
    virtual std::shared_ptr<platform::display::Bitmap> getBitmapAsset(
        const std::string& assetName, const std::optional<std::string>& instanceName = std::nullopt) = 0;
    virtual double assetFilesLoaded() const = 0;
    virtual double assetFilesAmount() const = 0;
    virtual int32_t percentLoaded() const = 0;
    // Loads every PNG entry again; "ALS_ASSET_GROUP_LOADED" when done.
    virtual void reloadPNGAssetsBeforeAwake() = 0;
    // With true only the pixels of loaded pictures are freed and the group
    // stays usable; otherwise the group ends and ignores every late answer.
    virtual void destroy(bool onlyDisposeOfBitmapData = false) = 0;
};

using IAssetLoaderObjectPtr = std::shared_ptr<IAssetLoaderObject>;

}  // namespace services::assetLoaderService::interfaces
