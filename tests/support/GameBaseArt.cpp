/*
 * Loads two asset libraries from the data directory into the application's class space for the
 * life of one object, and serves assets from such libraries through a fake group and a fake
 * loader. A test fills a group's maps, hands it to the loader as the next group, and the code
 * under test receives it and calls loadAssets(). The outcome arrives as an event on a later turn
 * of the loop, so the loop has to run. Lookups read the maps directly and do not wait for that
 * event.
 */
#include "support/GameBaseArt.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/library/ClassDomain.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/assetLoaderService/AssetLoaderObject.hpp"
#include "services/assetLoaderService/events/AssetLoaderEvent.hpp"

namespace testsupport {

namespace {
// Failures are recorded as non-fatal test failures and give a null pointer, so callers must cope
// with a missing library. Only a library that was installed is added to the class space.
std::shared_ptr<platform::library::AssetLibrary> install(const std::string& file) {
    std::ifstream in(std::string(TUMLET_DATA_DIR) + "/subApplications/" + file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    std::string error;
    auto decoded = platform::library::AssetLibrary::decode(bytes, &error);
    EXPECT_TRUE(decoded) << file << ": " << error;
    if (!decoded) return nullptr;
    auto library = platform::library::AssetLibrary::install(decoded, &error);
    EXPECT_TRUE(library) << file << ": " << error;
    if (library) platform::library::ApplicationDomain::instance().add(library);
    return library;
}
}  // namespace

GameBaseArt::GameBaseArt()
    : gameAsset(install("game-base/device-assets/game-base-assets.alib")),
      assets(install("vozizid-oru/device-assets/vozizid-oru-assets.alib")) {}

// Takes the libraries out of the class space again, so their classes do not stay registered for
// the next test. A library that failed to load is null and was never added.
GameBaseArt::~GameBaseArt() {
    for (auto* lib : {gameAsset.get(), assets.get()})
        if (lib) platform::library::ApplicationDomain::instance().remove(lib);
}

FakeAssetGroup::FakeAssetGroup(core::interfaces::ICore* core, int viewId)
    : ServiceObjectBase("com.pomarly.tests.assets::FakeAssetGroup", core, "AssetLoaderService", viewId) {}

// Both arguments are ignored. The failure flag is read when the posted task runs, so a test may
// still set it after this call. A group released before then sends nothing.
void FakeAssetGroup::loadAssets(const std::string&, const std::string&) {
    std::weak_ptr<platform::base::Object> self = weak_from_this();
    platform::loop::EventLoop::instance().post([this, self] {
        if (!self.lock()) return;
        using services::assetLoaderService::events::AssetLoaderEvent;
        dispatchEvent(std::make_shared<AssetLoaderEvent>(
            coreRef(), contentName(),
            failToLoad ? AssetLoaderEvent::ALS_ASSET_GROUP_NOT_LOADED : AssetLoaderEvent::ALS_ASSET_GROUP_LOADED,
            platform::base::Value(self.lock()), uniqueIdentifier(), viewID()));
    });
}

// With no linkage the result is a new root of the library. Otherwise the name is tried first as a
// class, giving a new instance, then as a child of a new root. A name found in neither gives null
// without trying the loose files, which are reached only when no library is stored under the asset
// name, and only without a linkage.
platform::base::Value FakeAssetGroup::getAsset(const std::string& assetName,
                                               const std::optional<std::string>& linkage) {
    auto lib = libraries.find(assetName);
    if (lib != libraries.end() && lib->second) {
        if (!linkage) return platform::base::Value(lib->second->createRoot());
        if (auto definition = lib->second->getDefinition(*linkage)) return definition->newInstance();
        auto root = lib->second->createRoot();
        auto child = root ? root->getChildByName(*linkage) : nullptr;
        return child ? platform::base::Value(child) : platform::base::Value(nullptr);
    }
    auto file = files.find(assetName);
    if (file != files.end() && !linkage) return file->second;
    return nullptr;
}

// Works on library content only: a loose file or a call without an instance name gives null. The
// root is built anew for each call.
std::shared_ptr<platform::display::Bitmap> FakeAssetGroup::getBitmapAsset(const std::string& assetName,
                                                                          const std::optional<std::string>& instanceName) {
    auto lib = libraries.find(assetName);
    if (lib == libraries.end() || !lib->second || !instanceName) return nullptr;
    auto root = lib->second->createRoot();
    return services::assetLoaderService::AssetLoaderObject::drawFirstChild(root ? root->getChildByName(*instanceName)
                                                                                : nullptr);
}

platform::library::ClassPtr FakeAssetGroup::getAssetClass(const std::string& assetName,
                                                          const std::optional<std::string>& linkageName) {
    if (!linkageName) return nullptr;
    // The application's class space comes first, whatever the asset name; the group's own library
    // is asked only when the class is not found there. getAsset() asks the library alone.
    if (auto c = platform::library::ApplicationDomain::instance().getDefinition(*linkageName)) return c;
    auto lib = libraries.find(assetName);
    return lib != libraries.end() && lib->second ? lib->second->getDefinition(*linkageName) : nullptr;
}

// The flag is ignored: every call counts and empties both maps, so later lookups in the group find
// nothing. Libraries that others still share stay alive.
void FakeAssetGroup::destroy(bool) {
    ++destroyCalls;
    libraries.clear();
    files.clear();
}

services::assetLoaderService::interfaces::IAssetLoaderObjectPtr FakeAssetLoaderService::createAssetLoaderObject(
    uint32_t viewId, platform::xml::XmlNode entry) {
    requests.push_back({viewId, entry ? std::string(entry.attribute("name").value_or("")) : std::string()});
    // A prepared group serves one request and keeps the view id it was built with; the next
    // request gets a new, empty group unless the test sets another.
    auto group = nextGroup ? nextGroup : std::make_shared<FakeAssetGroup>(coreRef(), int(viewId));
    nextGroup.reset();
    return group;
}

}  // namespace testsupport
