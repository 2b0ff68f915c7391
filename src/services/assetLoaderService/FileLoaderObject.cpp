/*
 * Runs the load of one file from location to result. The constructor settles the location,
 * loadFile picks a strategy by file type and starts it, and the strategy answers through
 * fileStart, fileProgress, fileLoaded or fileNotLoaded, which send turns into events. A strategy
 * is given a bare pointer to this object, so it is destroyed before the object goes or another
 * load takes its place. For pictures and libraries a content loader is kept beside the strategy,
 * and the asset getters read from it.
 */
#include "services/assetLoaderService/FileLoaderObject.hpp"

#include <algorithm>
#include <cctype>

#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/assetLoaderService/ServiceUtilityAccessor.hpp"
#include "services/assetLoaderService/Statistics.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/assetLoaderService/loaders/BaseLoader.hpp"
#include "services/registryService/constant/SettingConstants.hpp"

namespace services::assetLoaderService {

using events::AssetLoaderEvent;
using platform::base::Value;
namespace display = platform::display;

namespace {

// A missing device service counts as not being on a device: the location then gets the version
// query and local caching stays off.
bool onDevice() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device && device->isDevice();
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

}  // namespace

FileLoaderObject::FileLoaderObject(AssetLoaderService* service, core::interfaces::ICore* core,
                                   const std::string& serviceName, const std::string& fullFileName)
    : ServiceObjectBase(QUALIFIED_NAME, core, serviceName, -1), service_(service), fullFileName_(fullFileName) {
    // The version joins a query that is already there: with version 7, "a.png" becomes "a.png?v=7"
    // and "a.png?x=1" becomes "a.png?x=1&v=7". Without a registry or a version the location ends
    // in "v=".
    if (!onDevice()) {
        auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
        std::string version = registry ? registry->setting().VERSION().value_or("") : std::string();
        fullFileName_ += (fullFileName_.find('?') != std::string::npos ? "&v=" : "?v=") + version;
    }
}

FileLoaderObject::~FileLoaderObject() {
    // A running loadFile may hold a second reference to the strategy, so releasing strategy_ alone
    // could leave it alive with a pointer to a dead object.
    if (strategy_) strategy_->destroy();
}

std::string FileLoaderObject::fileTypeOf(const std::string& location) {
    // The query goes first so that its slashes and points don't mislead the searches below, and
    // looking behind the last slash does the same for folder names: "a.b/pic.png?v=1.2" gives
    // "PNG", while "a.b/readme" gives an empty type.
    std::string path = location.substr(0, location.find('?'));
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : upper(name.substr(dot + 1));
}

void FileLoaderObject::loadFile(bool ifStopClips) {
    // On a repeated call the earlier strategy ends first, so that its late answers don't mix with
    // those of the new load.
    if (strategy_) strategy_->destroy();
    const std::string type = fileTypeOf(fullFileName_);
    // Raised to upper case because fileTypeOf returns upper case and the comparison below is
    // exact.
    const std::string library = upper(registryService::constant::SettingConstants::LIBRARY_EXTENSION);
    if (type == "MP3" || type == "F4A" || type == "F4B" || type == "WAV" || type == "OGG") {
        strategy_ = std::make_shared<loaders::MediaLoader>(this);
    } else if (type == library || type == "JPG" || type == "JPEG" || type == "GIF" || type == "PNG") {
        strategy_ = std::make_shared<loaders::BinaryLoader>(this, ifStopClips);
        loader_ = std::make_shared<platform::library::Loader>();
    } else if (type == "TXT" || type == "XML" || type == "JSON") {
        strategy_ = std::make_shared<loaders::TextLoader>(this);
    } else if (type == "PHP") {
        strategy_ = std::make_shared<loaders::PhpLoader>(this);
    } else {
        // A name without an extension has an empty type and ends up here too.
        strategy_ = std::make_shared<loaders::UnknownLoader>(this);
    }
    // Local caching needs both a device and a web location. It is set before the start because the
    // answer may come inside startFileLoading.
    strategy_->setCacheLocally(onDevice() && (fullFileName_.find("http://") != std::string::npos ||
                                              fullFileName_.find("https://") != std::string::npos));
    auto keep = strategy_;  // an answer at once may destroy this load
    keep->startFileLoading();
}

void FileLoaderObject::send(const char* eventIdentifier) {
    auto self = weak_from_this().lock();  // listeners may drop the last reference
    dispatchEvent(std::make_shared<AssetLoaderEvent>(coreRef(), contentName(), eventIdentifier, base::refTo(this),
                                                     uniqueIdentifier(), viewID()));
}

void FileLoaderObject::fileStart(double totalBytes) {
    // Stored before the event goes out, so a listener that asks for bytesTotal gets the new value.
    bytesTotal_ = totalBytes;
    send(AssetLoaderEvent::ALS_FILE_LOADING_START);
}

void FileLoaderObject::fileProgress(double bytesLoaded) {
    bytesLoaded_ = bytesLoaded;
    send(AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS);
}

void FileLoaderObject::fileLoaded() { send(AssetLoaderEvent::ALS_FILE_LOADED); }

void FileLoaderObject::fileNotLoaded() {
    auto self = weak_from_this().lock();  // a listener of the ending may let go of this load
    traceOut("Failed to load: " + fullFileName_);
    send(AssetLoaderEvent::ALS_FILE_NOT_LOADED);
    Statistics::trackPomarlyPageClick("failed-to-load:" + fullFileName_);
}

platform::library::ClassPtr FileLoaderObject::getAssetClass(const std::string& className) {
    // The class domain belongs to the content loader, so text and sound loads, which get no loader
    // in loadFile, have no classes to offer.
    if (!loader_ || !loader_->classDomain()) return nullptr;
    return loader_->classDomain()->getDefinition(className);
}

Value FileLoaderObject::getAsset(const std::string& className) {
    auto c = getAssetClass(className);
    if (!c) return nullptr;
    Value v = c->newInstance();
    // Undefined becomes null, so a missing class and an instance that could not be made look the
    // same to the caller.
    return v.isUndefined() ? Value(nullptr) : v;
}

display::DisplayObjectPtr FileLoaderObject::getAssetByInstanceName(const std::string& name) {
    // A loader without a library gives null even if it has content, and so does a root that is not
    // a container.
    if (!loader_ || !loader_->library()) return nullptr;
    auto root = std::dynamic_pointer_cast<display::DisplayObjectContainer>(loader_->content());
    return root ? root->getChildByName(name) : nullptr;
}

void FileLoaderObject::destroy(bool onlyDisposeOfBitmapData) {
    if (auto bitmap = loadedFile_.asRefOf<display::Bitmap>()) {
        if (bitmap->bitmapData()) {
            bitmap->bitmapData()->dispose();
            // Clearing the pixels' reference makes a second destroy skip this block. With
            // onlyDisposeOfBitmapData the Bitmap itself, the strategy and the loader all stay in
            // place.
            bitmap->setBitmapData(nullptr);
        }
    }
    if (!onlyDisposeOfBitmapData) destroyWithoutDisposingOfBitmapData();
}

void FileLoaderObject::destroyWithoutDisposingOfBitmapData() {
    if (auto clip = loadedFile_.asRefOf<display::MovieClip>()) {
        // Children are taken from the end until none is left, and a child that is a container is
        // emptied as well; deeper levels are not visited here.
        while (clip->numChildren() > 0) {
            auto child = clip->removeChildAt(clip->numChildren() - 1);
            if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(child))
                container->removeChildren();
        }
    }
    // The strategy ends before the loader is unloaded, so it is no longer at work on content that
    // is being taken down.
    if (strategy_) {
        strategy_->destroy();
        strategy_.reset();
    }
    if (loader_) {
        loader_->unloadAndStop();
        loader_.reset();
    }
    loadedFile_ = Value();
    loaderContext_.reset();
    // From here on service() returns null.
    service_ = nullptr;
    cleanup();
}

}  // namespace services::assetLoaderService
