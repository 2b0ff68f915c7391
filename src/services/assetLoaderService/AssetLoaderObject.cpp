/*
 * Loads the asset map of one sub-application, starts one file load per map entry and hands out the
 * results as raw files, class instances, named children, bitmaps or scaled objects. loadAssets
 * picks the map's location, loadMap requests it, and onMapAnswer parses and completes the map
 * before processAssetMapSubSections starts the files. File answers reach assetFileHandler, which
 * counts them until the group is complete. Listeners run inside these calls and may destroy the
 * group, so the event handlers hold a shared reference to it and wasCleaned_ is tested again
 * between steps.
 */
#include "services/assetLoaderService/AssetLoaderObject.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/Report.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/json/Json.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/assetLoaderService/ModuleInstanceCreator.hpp"
#include "services/assetLoaderService/ServiceUtilityAccessor.hpp"
#include "services/assetLoaderService/Statistics.hpp"
#include "services/assetLoaderService/data/GlobalConstants.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"
#include "services/registryService/constant/SettingConstants.hpp"

namespace services::assetLoaderService {

using base::Report;
using data::GlobalConstants;
using events::AssetLoaderEvent;
using platform::base::Value;
namespace display = platform::display;

namespace {

std::string viewIdText(uint32_t id) { return std::to_string(id); }

// A missing device service counts as not being on a device, so the group then listens for no
// progress events and completeMap may add a content entry.
bool onDevice() {
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    return device && device->isDevice();
}

// Taking the getter as a pointer lets one place cover both gaps: no registry service and an unset
// value each give an empty string.
std::string setting(std::optional<std::string> (registryService::interfaces::ISettingsConstants::*getter)() const) {
    auto* registry = ServiceUtilityAccessor::REGISTRY_SERVICE;
    return registry ? (registry->setting().*getter)().value_or("") : std::string();
}

// Replaces the first occurrence only and leaves the text as it is when `what` is absent:
// "[lib]/[lib]/a" becomes "lib/[lib]/a".
void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

// Sets every clip below `container` playing, depth first, except clips named
// "audio" and the clips inside them.
void playAllClips(display::DisplayObjectContainer& container, int& counter) {
    for (auto& child : container.children()) {
        auto nested = std::dynamic_pointer_cast<display::DisplayObjectContainer>(child);
        if (!nested) continue;
        // The container's own name is tested too, since the first call may be given a clip that is
        // itself named "audio".
        if (child->name() == "audio" || container.name() == "audio") continue;
        if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(child)) {
            clip->play();
            ++counter;
        }
        // The counter is shared by the whole walk and counts clips, not depth. At 100 no further
        // level is entered, but siblings on levels already open still play, so the final count can
        // pass 100.
        if (counter < AssetLoaderObject::MAX_RECURSIONS) playAllClips(*nested, counter);
    }
}

}  // namespace

AssetLoaderObject::AssetLoaderObject(AssetLoaderService* service, core::interfaces::ICore* core,
                                     const std::string& serviceName, uint32_t viewId, platform::xml::XmlNode entry)
    : ServiceObjectBase(QUALIFIED_NAME, core, serviceName, -1),
      service_(service),
      subAppId_(viewId),
      record_(int32_t(viewId), entry) {
    // Both listeners are bound once and kept, because removal later has to name the same handles
    // that were added.
    fileListener_ = platform::events::Listener::bind(this, &AssetLoaderObject::assetFileHandler);
    mapListener_ = platform::events::Listener::bind(this, &AssetLoaderObject::onMapAnswer);
    getPageParametersAndConfigValues();
}

AssetLoaderObject::~AssetLoaderObject() {
    // Covers a group that is dropped without an explicit destroy.
    if (!wasCleaned_) destroy(false);
}

// Fills the tag table once, at construction, so settings that change later don't reach
// getPathToSource. No separator is put between a setting and the locale: a setting of "texts/"
// turns "[l10n]" into "texts/US_EN".
void AssetLoaderObject::getPageParametersAndConfigValues() {
    using Settings = registryService::interfaces::ISettingsConstants;
    locale_ = LOCALE;
    const std::string l10n = setting(&Settings::LEGACY_L10N);
    tags_ = {{"[l10n]", l10n + locale_},
             {"[l10n_us_en]", l10n + "US_EN"},
             {"[help]", setting(&Settings::LEGACY_HELP)},
             {"[lib]", "lib"},
             {"[remote]", assetMapRoot()}};
}

// Devices have two roots, standalone or not; everything else, a missing device service included,
// uses the web root. loadAssets appends the view name directly, so the setting has to bring its
// own trailing separator.
std::string AssetLoaderObject::assetMapRoot() const {
    using Settings = registryService::interfaces::ISettingsConstants;
    auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
    if (device && device->isDevice())
        return setting(device->isStandalone() ? &Settings::STANDALONE_GAME_ASSETS : &Settings::DEVICE_ASSETS);
    return setting(&Settings::WEB_ASSETS);
}

// Finds the threshold nearest to the side, then steps down to a prefix that is offered. A side of
// 800 is 320 from 480 and 228 from 1028, so "@2x" is tried first; if only "@1x" is offered, that
// is returned. A larger prefix than the chosen one is not tried.
std::string AssetLoaderObject::chooseResolutionPrefix(int side, const std::optional<std::string>& offered) {
    static const int thresholds[] = {0, 480, 1028, 2048};
    static const char* prefixes[] = {"", "@1x", "@2x", "@3x"};
    if (!offered) return "";
    // A side above 2048 meets neither test in the loop and keeps this largest index.
    int chosen = 3;
    for (int i = 0; i < 4; ++i) {
        if (thresholds[i] == side) {
            chosen = i;
            break;
        }
        if (thresholds[i] > side) {
            // A tie goes to the lower threshold: 754 is 274 away from both 480 and 1028 and gives
            // index 1. Testing `i > 0` first keeps `i - 1` in range for a negative side.
            chosen = (i > 0 && !(thresholds[i] - side < side - thresholds[i - 1])) ? i - 1 : i;
            break;
        }
    }
    // The offer is searched as plain text, so how its prefixes are separated doesn't matter.
    for (int i = chosen; i > 0; --i)
        if (offered->find(prefixes[i]) != std::string::npos) return prefixes[i];
    return "";
}

std::string AssetLoaderObject::determineAssetResolutionPrefix() const {
    if (!record_.alternateResolutions) return "";
    // Without a device service or a known screen the side stays 0, which equals the first
    // threshold and yields no prefix.
    int side = 0;
    if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE) {
        if (auto screen = device->screenResolution()) side = device->isLandscapeOrientation() ? screen->x : screen->y;
    }
    return chooseResolutionPrefix(side, record_.alternateResolutions);
}

std::string AssetLoaderObject::getPathToSource(const std::string& source) const {
    std::string path = source;
    bool tagged = false;
    // Every tag in the table is tried, so one path can have several different tags replaced.
    for (auto& [tag, replacement] : tags_) {
        if (path.find(tag) == std::string::npos) continue;
        replaceFirst(path, tag, replacement);
        tagged = true;
    }
    // This replacement doesn't count as tagged, so the path still gets the sub-application prefix.
    // Without a core, "foo/[locale]/a.png" becomes "subApplications/foo/US_EN/a.png", while
    // "[lib]/a.swf" becomes just "lib/a.swf".
    replaceFirst(path, "[locale]", locale_);
    if (tagged) return path;
    auto* core = coreRef();
    return (core ? core->SUBAPPS_PATH() : std::string("subApplications/")) + path;
}

// Loading -------------------------------------------------------------------

void AssetLoaderObject::loadAssets(const std::string& mapLocation, const std::string&) {
    if (wasCleaned_) return;
    // The name is needed only when the location has to be built from it, so a caller that passes a
    // location can do without one. The test also makes `*record_.name` below valid. This exit
    // reports the error but sends no group event.
    if (!record_.name && mapLocation.empty()) {
        Report::ERROR(this, Report::SEV_3_ERROR(), "Failed to locate the View name by ID: " + viewIdText(subAppId_));
        Statistics::trackPomarlyPageClick("failed-to-locate-view-by-id: " + viewIdText(subAppId_));
        return;
    }
    if (mapLocation.empty()) {
        std::string file = GlobalConstants::ASSET_MAP_FILE;
        // Puts the prefix in front of the extension: "@2x" turns ".json" into "@2x.json", and an
        // empty prefix changes nothing.
        replaceFirst(file, ".json", determineAssetResolutionPrefix() + ".json");
        loadMap(assetMapRoot() + *record_.name + "/" + file);
    } else {
        loadMap(mapLocation);
    }
}

void AssetLoaderObject::loadMap(const std::string& location) {
    map_.destroy();
    map_ = data::AssetMap();
    // An earlier map request is unsubscribed before it is destroyed, so that its answer can't be
    // taken for the new one.
    if (mapLoad_) {
        unsubscribe(*mapLoad_);
        mapLoad_->destroy(false);
        mapLoad_.reset();
    }
    mapLocation_ = location;
    mapLoad_ = service_->createFileLoaderObject(location);
    mapLoad_->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, mapListener_);
    mapLoad_->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, mapListener_);
    // A listener may reset mapLoad_ during loadFile, by destroying the group or asking for another
    // map. The local reference keeps the running load alive until the call returns.
    auto keep = mapLoad_;
    keep->loadFile();
}

void AssetLoaderObject::onMapAnswer(platform::events::Event& e) {
    if (wasCleaned_) return;
    // Held until the end because the events sent from here may lead a listener to release the last
    // outside reference.
    auto self = weak_from_this().lock();
    auto* event = dynamic_cast<AssetLoaderEvent*>(&e);
    auto file = event ? event->vornTarget().asRefOf<interfaces::IFileLoaderObject>() : nullptr;
    if (mapLoad_) {
        mapLoad_->removeEventListener(AssetLoaderEvent::ALS_FILE_LOADED, mapListener_);
        mapLoad_->removeEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, mapListener_);
    }
    // An event of another type also leaves `file` null, so this test guards the uses of `event`
    // below as well.
    if (!file) return mapFailed("assetMap's container is corrupted");
    if (event->eventIdentifier() == AssetLoaderEvent::ALS_FILE_NOT_LOADED) return mapFailed("assetMap is not loaded");
    const Value& loaded = file->loadedFile();
    // Bytes and strings are both accepted; anything else becomes an empty text and is left to the
    // parser.
    std::string text = loaded.isBytes() && loaded.asBytes()
                           ? std::string(loaded.asBytes()->begin(), loaded.asBytes()->end())
                           : loaded.isString() ? loaded.asString() : std::string();
    Value parsed;
    if (auto* parser = ServiceUtilityAccessor::PARSER_UTILITY)
        parsed = parser->parse(parser->JSON_PARSER(), text);
    else
        parsed = platform::json::parse(text);
    if (!parsed.isObject() || !parsed.asObject()) return mapFailed("assetMap is null");
    // Has to come before init, so that map_ also reads the added content entry and the default
    // properties.
    completeMap(parsed);
    map_.init(parsed);
    assetFilesLoaded_ = 0;
    assetFilesAmount_ = 0;
    processAssetMapSubSections(false);
}

// Ends the attempt with one not-loaded event for the whole group; the answer that led here has
// started no file loads.
void AssetLoaderObject::mapFailed(const std::string& reason) {
    traceOut("Asset Map: " + reason);
    send(AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED);
    Statistics::trackPomarlyPageClick("asset-map/" + reason);
}

void AssetLoaderObject::completeMap(Value& parsed) {
    auto& top = *parsed.asObject();
    // Off device the content library gets its own entry: a view named "foo" adds the source
    // "foo/foo." plus the library extension. Sections that are absent or of the wrong type are
    // created first, and existing entries stay ahead of the new one.
    if (!onDevice() && record_.name) {
        Value map = top.get(GlobalConstants::ASSET_MAP_SECTION);
        if (!map.isObject()) {
            map = Value::object();
            top.set(GlobalConstants::ASSET_MAP_SECTION, map);
        }
        Value content = map.asObject()->get(GlobalConstants::CONTENT_SECTION);
        if (!content.isArray()) {
            content = Value::array();
            map.asObject()->set(GlobalConstants::CONTENT_SECTION, content);
        }
        const std::string& name = *record_.name;
        content.asArray()->push_back(Value::object(
            {{"AssetName", Value(GlobalConstants::CONTENT_ID)},
             {"Source", Value(name + "/" + name + "." + registryService::constant::SettingConstants::LIBRARY_EXTENSION)}}));
    }
    // A throwaway map read from the same data answers which properties already exist. Values from
    // the map win; `fill` writes only the absent ones, and a record without a name adds no
    // SubAppName.
    data::AssetMap probe;
    probe.init(parsed);
    auto fill = [&](const char* key, std::optional<std::string> value) {
        if (value && !probe.getPropertyValue(key)) top.set(key, Value(*value));
    };
    fill("SubAppName", record_.name);
    fill("SubAppId", viewIdText(subAppId_));
    fill("LayoutId", std::string("1"));
    fill("LayoutPosition", std::string("MAIN_POS"));
}

// When this is true the content section isn't loaded, and getAsset creates the content from the
// class instead.
bool AssetLoaderObject::mainClassCompiledIn() const {
    return ModuleInstanceCreator::hasClassDefinition(record_.mainClass);
}

// Collects the matching entries first and starts the loads afterwards. The local list shares
// ownership of the entries, so they outlive a map that is destroyed midway.
void AssetLoaderObject::processAssetMapSubSections(bool pngOnly) {
    auto self = weak_from_this().lock();  // listeners may drop the group
    std::vector<data::AssetMapSubSectionPtr> pass;
    const bool skipContent = mainClassCompiledIn();
    for (auto& section : map_.sections()) {
        if (section->sectionName == GlobalConstants::CONTENT_SECTION && skipContent) continue;
        for (auto& entry : section->subSections()) {
            if (pngOnly) {
                std::string location = getPathToSource(entry->source);
                size_t dot = location.rfind('.');
                // The resolved path is what counts, in lower case: "icons/A.PNG" gives "png".
                // Without a dot the whole path is compared.
                std::string ext = dot == std::string::npos ? location : location.substr(dot + 1);
                std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
                if (ext != "png") continue;
            }
            pass.push_back(entry);
        }
    }
    // The full count is set before the first load starts. If it grew with each load, an answer
    // arriving inside the first loadFile would make 1 == 1 and complete the group too early.
    assetFilesAmount_ = double(pass.size());
    // With nothing to load no answer would arrive to complete the group, so it reports completion
    // here.
    if (pass.empty()) {
        traceOut("[processAssetMapSubSections] No png files in the asset map, continuing on");
        send(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED);
        return;
    }
    for (auto& entry : pass) {
        // An answer to an earlier file in this loop may have destroyed the group, which also sets
        // service_ to null.
        if (wasCleaned_) return;
        entry->sourceURL = getPathToSource(entry->source);
        auto file = service_->createFileLoaderObject(entry->sourceURL);
        // Stored before loadFile so that progress and destroy can reach the load while it runs.
        // After a PNG pass the entry points to its newest load, while earlier ones stay in this
        // list until destroy.
        fileLoads_.push_back(file);
        subscribe(file);
        entry->fileLoaderObject = file;
        file->loadFile();
    }
}

void AssetLoaderObject::subscribe(const interfaces::IFileLoaderObjectPtr& file) {
    if (onDevice()) {
        // Works on a copy, so code import is switched on for this file and the service's shared
        // context keeps its own value.
        platform::library::LoaderContext context = service_->context();
        context.allowCodeImport = true;
        file->setLoaderContext(context);
        // Only devices listen for start and progress. groupTotalBytes_ grows on start events
        // alone, so elsewhere percentLoaded stays 0.
        file->addEventListener(AssetLoaderEvent::ALS_FILE_LOADING_START, fileListener_);
        file->addEventListener(AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS, fileListener_);
    }
    file->addEventListener(AssetLoaderEvent::ALS_FILE_LOADED, fileListener_);
    file->addEventListener(AssetLoaderEvent::ALS_FILE_NOT_LOADED, fileListener_);
}

// Removes both listeners from all four event types, which lets one method serve map loads and file
// loads alike.
void AssetLoaderObject::unsubscribe(interfaces::IFileLoaderObject& file) {
    for (auto* type : {AssetLoaderEvent::ALS_FILE_LOADING_START, AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS,
                       AssetLoaderEvent::ALS_FILE_LOADED, AssetLoaderEvent::ALS_FILE_NOT_LOADED}) {
        file.removeEventListener(type, fileListener_);
        file.removeEventListener(type, mapListener_);
    }
}

void AssetLoaderObject::assetFileHandler(platform::events::Event& e) {
    if (wasCleaned_) return;
    auto self = weak_from_this().lock();
    auto* event = dynamic_cast<AssetLoaderEvent*>(&e);
    if (!event) return;
    auto file = event->vornTarget().asRefOf<interfaces::IFileLoaderObject>();
    const std::string& id = event->eventIdentifier();
    if (id == AssetLoaderEvent::ALS_FILE_LOADING_START) {
        // The total grows as files start, so the percentage can drop: 50 of 100 bytes is 50, and a
        // second file of 300 bytes makes it 50 of 400, which is 12.
        if (file) groupTotalBytes_ += int32_t(file->bytesTotal());
        progress();
    } else if (id == AssetLoaderEvent::ALS_FILE_LOADING_PROGRESS) {
        progress();
    } else if (id == AssetLoaderEvent::ALS_FILE_NOT_LOADED) {
        // Sent before the count rises, so a listener reading assetFilesLoaded() doesn't see this
        // file yet. A failure still counts as an answer: three entries with one failure reach 3 ==
        // 3 and the group reports itself loaded.
        send(AssetLoaderEvent::ALS_ASSET_FILE_IN_GROUP_NOT_LOADED);
        if (wasCleaned_) return;
        ++assetFilesLoaded_;
    } else if (id == AssetLoaderEvent::ALS_FILE_LOADED) {
        if (file) unsubscribe(*file);
        if (onDevice()) progress();
        if (wasCleaned_) return;
        ++assetFilesLoaded_;
    } else {
        return;
    }
    // The event type is tested again so that a start or progress event arriving while the counts
    // are equal can't announce completion.
    if (!wasCleaned_ && assetFilesLoaded_ == assetFilesAmount_ &&
        (id == AssetLoaderEvent::ALS_FILE_LOADED || id == AssetLoaderEvent::ALS_FILE_NOT_LOADED))
        send(AssetLoaderEvent::ALS_ASSET_GROUP_LOADED);
}

// Sums all loads afresh instead of adding differences, so repeated events can't count the same
// bytes twice.
void AssetLoaderObject::progress() {
    double loaded = 0;
    for (auto& f : fileLoads_) loaded += f->bytesLoaded();
    groupLoadedBytes_ = int32_t(loaded);
    send(AssetLoaderEvent::ALS_ASSET_GROUP_LOADING_PROGRESS);
}

int32_t AssetLoaderObject::percentLoaded() const {
    // Avoids dividing by zero before any file has announced its size. The result below is cut, not
    // rounded: 199 of 200 bytes gives 99.
    if (groupTotalBytes_ == 0) return 0;
    return int32_t(std::trunc(double(groupLoadedBytes_) / double(groupTotalBytes_) * 100));
}

void AssetLoaderObject::send(const char* eventIdentifier) {
    dispatchEvent(std::make_shared<AssetLoaderEvent>(coreRef(), contentName(), eventIdentifier, base::refTo(this),
                                                     uniqueIdentifier(), viewID()));
}

// Handing out ---------------------------------------------------------------

data::AssetMapSubSectionPtr AssetLoaderObject::findEntry(const std::string& assetName) const {
    // The order decides between equal names: content wins over skin, then sound, then text. Other
    // sections aren't searched.
    for (auto* name : {GlobalConstants::CONTENT_SECTION, GlobalConstants::SKIN_SECTION, GlobalConstants::SOUND_SECTION,
                       GlobalConstants::TEXT_SECTION}) {
        if (auto section = map_.getSectionByName(name))
            if (auto entry = section->getSubSectionByName(assetName)) return entry;
    }
    return nullptr;
}

Value AssetLoaderObject::getAsset(const std::string& assetName, const std::optional<std::string>& secondName) {
    // An empty second name is treated like none. Compiled classes are then tried before loaded
    // files, so they are available even when nothing was loaded.
    std::optional<std::string> second = secondName && !secondName->empty() ? secondName : std::nullopt;
    if (assetName == GlobalConstants::CONTENT_ID && mainClassCompiledIn())
        return ModuleInstanceCreator::getClassInstance(record_.mainClass);
    if (second && ModuleInstanceCreator::hasClassDefinition(second)) return ModuleInstanceCreator::getClassInstance(second);
    auto entry = findEntry(assetName);
    // Without a second name the caller gets the whole loaded file, or null when the entry has no
    // load.
    if (entry && !second) return entry->fileLoaderObject ? entry->fileLoaderObject->loadedFile() : Value(nullptr);
    auto loader = entry && entry->fileLoaderObject ? entry->fileLoaderObject->loadedFileLoader() : nullptr;
    if (!loader) {
        Statistics::trackPomarlyPageClick("loader-is-null-for-subapp-" + viewIdText(subAppId_) +
                                          "-for-asset: " + assetName + ", " + second.value_or("null"));
        return nullptr;
    }
    // `second` is surely set here: an entry without it has returned above, and without an entry
    // the loader is null. The class is tried before the child, so a name used by both gives a new
    // instance.
    if (auto* domain = loader->classDomain())
        if (auto c = domain->getDefinition(*second)) {
            Value v = c->newInstance();
            return v.isUndefined() ? Value(nullptr) : v;
        }
    auto root = std::dynamic_pointer_cast<display::DisplayObjectContainer>(loader->content());
    auto child = root ? root->getChildByName(*second) : nullptr;
    if (!child) return nullptr;
    // The walk starts the clips nested below this one and doesn't call play on the clip itself.
    if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(child)) {
        int counter = 0;
        playAllClips(*clip, counter);
    }
    return Value(child);
}

std::shared_ptr<display::Bitmap> AssetLoaderObject::drawFirstChild(const display::DisplayObjectPtr& object) {
    auto clip = std::dynamic_pointer_cast<display::MovieClip>(object);
    auto first = clip && clip->numChildren() > 0 ? clip->getChildAt(0) : nullptr;
    // Casting null gives null, so a null object, an empty clip and a child of another type all
    // leave here.
    if (!std::dynamic_pointer_cast<display::Shape>(first) && !std::dynamic_pointer_cast<display::Bitmap>(first))
        return nullptr;
    // Sizes are rounded up to keep a fractional edge: 10.2 by 5 becomes 11 by 5. The limits are
    // checked before pixels are allocated.
    int w = int(std::ceil(first->width())), h = int(std::ceil(first->height()));
    if (w <= 0 || h <= 0 || w > display::BitmapData::MAX_SIDE || h > display::BitmapData::MAX_SIDE) return nullptr;
    auto pixels = std::make_shared<display::BitmapData>(w, h, true, 0);
    pixels->draw(*first);
    return std::make_shared<display::Bitmap>(pixels);
}

std::shared_ptr<display::Bitmap> AssetLoaderObject::getBitmapAsset(const std::string& assetName,
                                                                    const std::optional<std::string>& instanceName) {
    // The name is looked up as a child of the library's root, not as a class. Any missing link
    // passes null on to drawFirstChild, so every failure ends in the same statistic.
    auto entry = findEntry(assetName);
    auto loader = entry && entry->fileLoaderObject ? entry->fileLoaderObject->loadedFileLoader() : nullptr;
    auto root = loader ? std::dynamic_pointer_cast<display::DisplayObjectContainer>(loader->content()) : nullptr;
    if (auto bitmap = drawFirstChild(root && instanceName ? root->getChildByName(*instanceName) : nullptr))
        return bitmap;
    Statistics::trackPomarlyPageClick("bitmap-asset-is-null-for-subapp-" + viewIdText(subAppId_) + "-for-asset: " +
                                      assetName + ", " + instanceName.value_or("null"));
    return nullptr;
}

display::DisplayObjectPtr AssetLoaderObject::getScaledAsset(const std::string& assetName,
                                                             const std::optional<std::string>& linkageName,
                                                             bool maintainAspectRatio, bool bitmapScaling,
                                                             std::optional<display::Point> screenResolution) {
    // The caller's resolution wins over the device's; with neither, the target stays 0 by 0.
    display::Point target{0, 0};
    if (screenResolution) {
        target = *screenResolution;
    } else if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE) {
        if (auto screen = device->screenResolution()) target = {double(screen->x), double(screen->y)};
    }
    display::Point design{double(map_.screenResX()), double(map_.screenResY())};
    auto* layout = ServiceUtilityAccessor::MOBILE_LAYOUT_UTILITY;
    Value asset = getAsset(assetName, linkageName);
    auto object = asset.asRefOf<display::DisplayObject>();
    if (!object) return nullptr;
    if (bitmapScaling) {
        std::shared_ptr<display::Bitmap> bitmap;
        if (auto existing = std::dynamic_pointer_cast<display::Bitmap>(object)) {
            // The new bitmap shares the pixel data and smoothing of the loaded one, so the layout
            // utility gets a separate display object to scale.
            bitmap = std::make_shared<display::Bitmap>(existing->bitmapData(), existing->smoothing);
        } else {
            int w = int(std::ceil(object->width())), h = int(std::ceil(object->height()));
            if (w <= 0 || h <= 0 || w > display::BitmapData::MAX_SIDE || h > display::BitmapData::MAX_SIDE) return nullptr;
            auto pixels = std::make_shared<display::BitmapData>(w, h, true, 0);
            pixels->draw(*object);
            bitmap = std::make_shared<display::Bitmap>(pixels);
        }
        if (layout) layout->scaleBitmapImage(*bitmap, design, target, maintainAspectRatio);
        return bitmap;
    }
    // Scales the very object getAsset returned, not a copy. Without a layout utility it is
    // returned unscaled.
    if (layout) layout->scaleImage(*object, design, target, maintainAspectRatio);
    return object;
}

platform::library::ClassPtr AssetLoaderObject::getAssetClass(const std::string& assetName,
                                                             const std::optional<std::string>& linkageName) {
    // A compiled class needs no loaded file and wins. The search by asset name then covers the
    // skin section only, unlike findEntry.
    if (auto compiled = ModuleInstanceCreator::getClass(linkageName)) return compiled;
    auto section = map_.getSectionByName(GlobalConstants::SKIN_SECTION);
    auto entry = section ? section->getSubSectionByName(assetName) : nullptr;
    auto loader = entry && entry->fileLoaderObject ? entry->fileLoaderObject->loadedFileLoader() : nullptr;
    if (!loader || !loader->classDomain() || !linkageName) return nullptr;
    return loader->classDomain()->getDefinition(*linkageName);
}

std::optional<std::string> AssetLoaderObject::getAssetMapProperty(const std::string& propertyName) {
    // A map that hasn't been read yet is treated like a missing property: both are reported and
    // give no value.
    auto value = map_.isRead() ? map_.getPropertyValue(propertyName) : std::nullopt;
    if (!value)
        Report::ERROR(this, Report::SEV_3_ERROR(),
                      "Couldn't find " + propertyName + " asset map property for sub-app " + viewIdText(subAppId_));
    return value;
}

void AssetLoaderObject::reloadPNGAssetsBeforeAwake() {
    if (wasCleaned_) return;
    // The map already in memory is reused and only the counts restart, so completion is found by
    // the same test as in a first load. Without PNG entries the group reports completion at once.
    assetFilesLoaded_ = 0;
    assetFilesAmount_ = 0;
    processAssetMapSubSections(true);
}

void AssetLoaderObject::destroy(bool onlyDisposeOfBitmapData) {
    // This lighter form passes the request to the file loads and keeps map, listeners and lists,
    // so reloadPNGAssetsBeforeAwake can still run afterwards.
    if (onlyDisposeOfBitmapData) {
        for (auto& f : fileLoads_) f->destroy(true);
        return;
    }
    if (wasCleaned_) return;
    // Set before anything is torn down, so a call that comes back in during the teardown returns
    // at once.
    wasCleaned_ = true;
    map_.destroy();
    if (mapLoad_) {
        unsubscribe(*mapLoad_);
        mapLoad_->destroy(false);
        mapLoad_.reset();
    }
    // Goes from the newest load to the oldest, unsubscribing each first so that its destruction
    // can't call back into this group.
    for (auto it = fileLoads_.rbegin(); it != fileLoads_.rend(); ++it) {
        unsubscribe(**it);
        (*it)->destroy(false);
    }
    fileLoads_.clear();
    tags_.clear();
    service_ = nullptr;
    record_ = data::SubAppData();
    groupTotalBytes_ = groupLoadedBytes_ = 0;
    cleanup();
}

}  // namespace services::assetLoaderService
