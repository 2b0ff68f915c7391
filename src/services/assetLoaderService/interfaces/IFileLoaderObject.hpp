#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/interfaces/IFrameworkObjectBase.hpp"
#include "platform/base/Value.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/library/ClassDomain.hpp"
#include "platform/library/Loader.hpp"

namespace services::assetLoaderService::interfaces {

// One file, fetched by its location and loaded by its file type. Subscribe
// to "ALS_FILE_LOADING_START", "ALS_FILE_LOADING_PROGRESS", "ALS_FILE_LOADED"
// and "ALS_FILE_NOT_LOADED" before loadFile: some answers come inside it.
class IFileLoaderObject : public virtual core::interfaces::IServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.pomarly.services.assetLoaderService.interfaces::IFileLoaderObject";

    // Picks the loader by file type and starts; with ifStopClips the clips
    // of a loaded library are stopped (the root keeps playing).
    virtual void loadFile(bool ifStopClips = true) = 0;
    // A new instance of that class of the loaded library, or undefined.
    virtual platform::base::Value getAsset(const std::string& className) = 0;
    // The child of the library's root with that instance name, or null.
    virtual platform::display::DisplayObjectPtr getAssetByInstanceName(const std::string& name) = 0;
    // That class of the loaded library, or null.
    virtual platform::library::ClassPtr getAssetClass(const std::string& className) = 0;

    virtual const std::optional<platform::library::LoaderContext>& loaderContext() const = 0;
    virtual void setLoaderContext(std::optional<platform::library::LoaderContext> context) = 0;
    // The location, with the version query off the device.
    virtual std::string fullFileName() const = 0;
    virtual double bytesLoaded() const = 0;
    virtual void setBytesLoaded(double bytes) = 0;
    virtual double bytesTotal() const = 0;
    virtual void setBytesTotal(double bytes) = 0;
    // The longest file taken, in bytes (0, the default: the HTTP client's
    // own bound). A longer one is cut off, fails to load and is not cached;
    // one of exactly that size loads. Set before loadFile.
    virtual void setMaxBytes(size_t bytes) = 0;
    virtual size_t maxBytes() const = 0;
    // Whether a download that cannot reach its host tells the device that
    // the network is gone (true, the default). Off for files from another
    // party's host. Set before loadFile.
    virtual void setReportsReachability(bool reports) = 0;
    virtual bool reportsReachability() const = 0;
    // The result: the Bitmap of a picture, the root clip of a library, the
    // text of a text file, the sound of a sound file; null when nothing
    // loaded.
    virtual const platform::base::Value& loadedFile() const = 0;
    // The content loader that holds a picture or library; null for others.
    virtual const std::shared_ptr<platform::library::Loader>& loadedFileLoader() const = 0;

    virtual void destroyWithoutDisposingOfBitmapData() = 0;
    // With true only a loaded picture's pixels are freed.
    virtual void destroy(bool onlyDisposeOfBitmapData = false) = 0;
};

using IFileLoaderObjectPtr = std::shared_ptr<IFileLoaderObject>;

}  // namespace services::assetLoaderService::interfaces
