/*
 * Holds the state of one file load and the two sides that use it: callers configure, start and
 * read it through the interface, while the strategy writes progress and result back. Settings such
 * as the byte limit must be in place before loadFile, since an answer may come inside that call. A
 * strategy stores the result with setLoadedFile and then reports with fileLoaded, as the setters
 * send no event themselves.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "services/assetLoaderService/interfaces/IFileLoaderObject.hpp"
#include "services/assetLoaderService/interfaces/ILoader.hpp"

namespace services::assetLoaderService {

class AssetLoaderService;

// One file: its strategy by file type, its result and its events.
class FileLoaderObject : public base::ServiceObjectBase, public virtual interfaces::IFileLoaderObject {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.assetLoaderService::FileLoaderObject";

    FileLoaderObject(AssetLoaderService* service, core::interfaces::ICore* core, const std::string& serviceName,
                     const std::string& fullFileName);
    ~FileLoaderObject() override;

    void loadFile(bool ifStopClips = true) override;
    platform::base::Value getAsset(const std::string& className) override;
    platform::display::DisplayObjectPtr getAssetByInstanceName(const std::string& name) override;
    platform::library::ClassPtr getAssetClass(const std::string& className) override;

    const std::optional<platform::library::LoaderContext>& loaderContext() const override { return loaderContext_; }
    void setLoaderContext(std::optional<platform::library::LoaderContext> c) override { loaderContext_ = c; }
    std::string fullFileName() const override { return fullFileName_; }
    double bytesLoaded() const override { return bytesLoaded_; }
    // Changes the count without an event; fileProgress is the way that also tells listeners.
    void setBytesLoaded(double b) override { bytesLoaded_ = b; }
    double bytesTotal() const override { return bytesTotal_; }
    void setBytesTotal(double b) override { bytesTotal_ = b; }
    void setMaxBytes(size_t bytes) override { maxBytes_ = bytes; }
    size_t maxBytes() const override { return maxBytes_; }
    void setReportsReachability(bool reports) override { reportsReachability_ = reports; }
    bool reportsReachability() const override { return reportsReachability_; }
    const platform::base::Value& loadedFile() const override { return loadedFile_; }
    // Returns a reference to the member, not a copy of the pointer: a caller that must keep the
    // loader beyond destroy needs its own shared_ptr.
    const std::shared_ptr<platform::library::Loader>& loadedFileLoader() const override { return loader_; }

    void destroyWithoutDisposingOfBitmapData() override;
    void destroy(bool onlyDisposeOfBitmapData = false) override;

    // Called by the strategies.
    void fileStart(double totalBytes);
    void fileProgress(double bytesLoaded);
    void fileLoaded();
    void fileNotLoaded();
    // Sends no event, so it has to come before fileLoaded for listeners of that event to find the
    // result.
    void setLoadedFile(platform::base::Value file) { loadedFile_ = std::move(file); }
    // Replaces the loader that loadFile made; class and instance lookups then go to the new one.
    void setLoadedFileLoader(std::shared_ptr<platform::library::Loader> loader) { loader_ = std::move(loader); }

    AssetLoaderService* service() const { return service_; }
    // The text behind the last point of the file name, in upper case; the
    // query ("?…") never counts.
    static std::string fileTypeOf(const std::string& location);
    // The strategy in use (tests).
    interfaces::ILoader* strategy() const { return strategy_.get(); }

private:
    void send(const char* eventIdentifier);

    // Null after destroyWithoutDisposingOfBitmapData, so users of service() must allow for that.
    AssetLoaderService* service_;  // not owned
    // Shared so that loadFile can keep the strategy alive through its start even if a listener
    // destroys this object meanwhile.
    std::shared_ptr<interfaces::ILoader> strategy_;
    // Both are 0 until the strategy or a setter supplies a value, so a percentage must guard
    // against a total of 0.
    double bytesLoaded_ = 0, bytesTotal_ = 0;
    size_t maxBytes_ = 0;
    bool reportsReachability_ = true;
    platform::base::Value loadedFile_;
    std::shared_ptr<platform::library::Loader> loader_;
    // Carries the version query when not on a device, and so do the failure trace and the
    // statistics entry built from it.
    std::string fullFileName_;
    std::optional<platform::library::LoaderContext> loaderContext_;
};

}  // namespace services::assetLoaderService
