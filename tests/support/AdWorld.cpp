/*
 * Builds a small running application around the ad service, so that tests can drive it and look at
 * what it did. The constructor creates the services and seeds the settings, start() writes the
 * files, puts the services into the kit's core and brings them up in order, and the destructor
 * takes them down again. Ad events flow through one listener into adEvents and adTargets, while
 * calls to the page land in a RecordingPage. Logging in, loading views and reading events make
 * sense only after start() has returned true.
 */
#include "support/AdWorld.hpp"

#include <algorithm>

#include "platform/fs/FileSystem.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/adService/AdService.hpp"
#include "services/adService/ServiceUtilityAccessor.hpp"
#include "services/adService/events/AdEvent.hpp"
#include "services/assetLoaderService/AssetLoaderService.hpp"
#include "services/registryService/constant/SettingConstants.hpp"
#include "services/viewService/ServiceUtilityAccessor.hpp"
#include "services/viewService/ViewService.hpp"
#include "services/viewService/views/View.hpp"
#include "subApplicationBase/SubApplicationBase.hpp"
#include "utilities/parserUtility/ParserUtility.hpp"

namespace testsupport {

using platform::base::Value;
using Keys = services::registryService::constant::SettingConstants::Keys;
namespace ad = services::adService;

namespace {

// A view's sub-application that does nothing of its own.
class PlainView : public subApplicationBase::SubApplicationBase {
public:
    using SubApplicationBase::SubApplicationBase;
};

// One row feeds both the class registry and the descriptor file. The spellings differ:
// "ad-blocker-warning" names the folder and the descriptor entry, while the class is
// "adBlockerWarning" plus "AdBlockerWarning".
struct PlainViewEntry {
    int id;
    const char* dashed;    // its name in the descriptor
    const char* lower;     // the package part of its class
    const char* upper;     // the class
    const char* attributes;
};

const PlainViewEntry PLAIN_VIEWS[] = {
    {9, "house", "house", "House", ""},
    {4166, "announcement", "announcement", "Announcement", R"(subView="yes")"},
    {4177, "shop", "shop", "Shop", R"(subView="yes")"},
    {4273, "welcome", "welcome", "Welcome", ""},
    {4301, "ad-blocker-warning", "adBlockerWarning", "AdBlockerWarning", R"(subView="yes")"},
};

// Makes the classes named in the descriptor creatable. The registry's key has "::" before the
// class, as in "shop::Shop", where the descriptor that writeViews() produces has a dot,
// "shop.Shop".
void registerPlainViews() {
    auto& registry = platform::reflect::ClassRegistry::instance();
    for (const auto& v : PLAIN_VIEWS) {
        platform::reflect::ClassInfo c;
        c.qualifiedName = std::string("com.pomarly.subApplications.") + v.lower + "::" + v.upper;
        // The registry is a shared instance that outlasts one AdWorld, so a later world finds its
        // classes already there and skips them.
        if (registry.find(c.qualifiedName)) continue;
        // The factory runs after c has been moved into the registry, so it captures its own copy
        // of the name.
        std::string q = c.qualifiedName;
        c.factory = [q] { return std::static_pointer_cast<platform::base::Object>(std::make_shared<PlainView>(q)); };
        c.ancestors = {subApplicationBase::SubApplicationBase::QUALIFIED_NAME};
        registry.registerClass(std::move(c));
    }
}

}  // namespace

// The page ------------------------------------------------------------------

Value RecordingPage::call(const std::string& function, const std::vector<Value>& args) {
    // Keeps each call twice, at the same index: as one line such as "show 1 2" for easy
    // comparison, and as the original values in arguments. The caller gets a default Value back.
    std::string line = function;
    for (auto& a : args) line += " " + a.toString();
    calls.push_back(line);
    arguments.push_back(args);
    return Value();
}

// An empty callback withdraws the name, so callbacks holds only functions that can be called.
void RecordingPage::addCallback(const std::string& name, platform::base::Function callback) {
    if (callback)
        callbacks[name] = std::move(callback);
    else
        callbacks.erase(name);
}

// Plays the page calling into the application. False means that nothing is registered under the
// name; the callback's own result is dropped.
bool RecordingPage::callBack(const std::string& name) {
    auto it = callbacks.find(name);
    if (it == callbacks.end()) return false;
    auto f = it->second;  // the callback may withdraw itself
    f({});
    return true;
}

// The world ------------------------------------------------------------------

WorldModelKit::Options AdWorld::kitOptions(const Options& o) {
    // The kit is built in the constructor's initialiser list, before the body runs, so its options
    // have to be ready in a single expression.
    WorldModelKit::Options k;
    k.device = o.device;
    return k;
}

worldserver::WorldServer::Account AdWorld::tumlet() {
    worldserver::WorldServer::Account a;
    a.userId = 7;
    a.userName = "tumlet";
    a.password = "pw";
    a.token = "tok";
    a.tier = 1;
    a.adConfig = std::string("cfgA");
    return a;
}

AdWorld::AdWorld() : AdWorld(Options{}) {}

AdWorld::AdWorld(Options options) : kit(kitOptions(options)) {
    registry = std::make_shared<SeededRegistry>();
    parser = std::make_shared<utilities::parserUtility::ParserUtility>();
    assets = std::make_shared<services::assetLoaderService::AssetLoaderService>();
    views = std::make_shared<services::viewService::ViewService>();
    // The member ad and the namespace alias ad share a name: before "::" the lookup skips objects
    // and finds the namespace.
    ad = std::make_shared<ad::AdService>();
    registry->set(Keys::VERSION, "1.0.7");
    registry->set(Keys::DEVICE_ASSETS, "./subApplications/");
    registry->set(Keys::WEB_ASSETS, "./subApplications/");
    registry->set(Keys::ADS_URL, url("/ads/config"));
    registry->set(Keys::ADS_DYK_URL, url("/ads/dyk.php"));
    registry->set(Keys::VAST_ID, "unit-1");
    registry->set(Keys::VAST_TAG, "tag-1");
    adListener_ = platform::events::Listener([this](platform::events::Event& e) {
        auto* event = dynamic_cast<ad::events::AdEvent*>(&e);
        if (!event) return;
        std::string line = event->eventIdentifier();
        // Only this event gets a suffix telling whether its target holds a reference, so
        // countEvents() needs the full text, with " bitmap" or " none". adEvents and adTargets
        // grow together and share indexes.
        if (line == ad::events::AdEvent::AD_HAS_BEEN_LOADED)
            line += event->vornTarget().isRef() ? " bitmap" : " none";
        adEvents.push_back(line);
        adTargets.push_back(event->vornTarget());
    });
}

AdWorld::~AdWorld() {
    // The listener captures this object, so it is detached while ad still exists. If start()
    // failed before listening, listenedIds_ is empty and nothing happens here.
    for (const auto& id : listenedIds_) ad->removeEventListener(id, adListener_);
    ad.reset();
    kit.core->services.erase("AdService");
    kit.core->services.erase("ViewService");
    views.reset();
    // The views' display tree hangs below the kit's root: let it go while
    // the event bus is still there.
    kit.root->removeChildren();
    kit.clock.settle(false);
    // The page bridge and the two accessors are state outside this object; clearing them keeps
    // this world's services and page from reaching the next test.
    platform::app::setPageBridge(nullptr);
    ad::ServiceUtilityAccessor::resetForTests();
    services::viewService::ServiceUtilityAccessor::resetForTests();
}

// Writes the descriptor and, for each view, an asset map with an empty skin list into the folder
// named by v.dashed. It has to run before the services start reading below app.path().
void AdWorld::writeViews() {
    std::string entries;
    for (const auto& v : PLAIN_VIEWS) {
        entries += "<subApplication id=\"" + std::to_string(v.id) + "\" name=\"" + v.dashed +
                   "\" mainClass=\"com.pomarly.subApplications." + v.lower + "." + v.upper + "\" " + v.attributes +
                   "/>";
        platform::fs::writeFile(app.path() / "subApplications" / v.dashed / "assetmap.json",
                                std::string_view(R"({"AssetMap": {"Skin": []}})"));
    }
    platform::fs::writeFile(app.path() / "subApplications" / "subApplications.xml",
                            std::string_view("<subApplications>" + entries + "</subApplications>"));
    // The catalogue the world model starts from.
    if (auto catalogue = platform::fs::readFile(std::filesystem::path(TUMLET_DATA_DIR) / "catalogue" / "catalogue.json"))
        platform::fs::writeFile(app.path() / "catalogue" / "catalogue.json", *catalogue);
}

// Runs the set-up calls in their fixed order, then waits until the content reports ready through
// the callback. False means the wait ended without that report.
bool AdWorld::bring(const std::shared_ptr<core::interfaces::IBase>& content, const std::string& name, int id) {
    int ready = 0;
    content->setBaseProperties(kit.core.get(), name, id,
                               core::interfaces::ReadyCallback([&ready](const std::string&) { ++ready; }));
    content->coreInit();
    content->init();
    return kit.waitFor([&] { return ready > 0; });
}

// Brings everything up in dependency order and returns false at the first failure. Services go
// into the core's maps before kit.start(), and the ad service is brought up last, once the kit has
// started.
bool AdWorld::start(bool allContentLoaded) {
    registerPlainViews();
    services::assetLoaderService::AssetLoaderService::registerPackage();
    services::viewService::ViewService::registerPackage();
    ad::AdService::registerPackage();
    writeViews();
    platform::fs::setApplicationDirectory(app.path());
    kit.server.addAccount(account);
    auto& core = *kit.core;
    core.services["RegistryService"] = registry;
    core.utilities["ParserUtility"] = parser;
    core.services["AssetLoaderService"] = assets;
    core.services["ViewService"] = views;
    core.services["AdService"] = ad;
    bool ok = true;
    // The hook returns nothing, so its outcome travels through ok, which is checked after
    // kit.start(). The && chain stops at the first content that fails to get ready, leaving the
    // later ones untouched.
    kit.beforeModel = [this, &ok] {
        registry->setBaseProperties(kit.core.get(), "RegistryService", 90);
        registry->coreInit();
        ok = bring(parser, "ParserUtility", 91) && bring(assets, "AssetLoaderService", 92) &&
             bring(views, "ViewService", 93);
    };
    if (!kit.start(false) || !ok) return false;
    if (!bring(ad, "AdService", 99)) return false;
    // Listening begins after the ad service is ready, so events it sent while coming up are not in
    // adEvents. Each id is remembered for the destructor.
    for (const char* id : {ad::events::AdEvent::MODAL_VIDEO_COMPLETE, ad::events::AdEvent::MODAL_VIDEO_INCOMPLETE,
                           ad::events::AdEvent::MODAL_VIDEO_NONE, ad::events::AdEvent::MODAL_VIDEO_TAG_SUCCESS,
                           ad::events::AdEvent::VIDEO_COMPLETE, ad::events::AdEvent::AD_HAS_BEEN_LOADED,
                           ad::events::AdEvent::HTML_POPUP_CLOSED}) {
        ad->addEventListener(id, adListener_);
        listenedIds_.push_back(id);
    }
    if (allContentLoaded) kit.sendAllContentLoaded();
    return true;
}

bool AdWorld::logIn() { return kit.logIn(account.userName, account.password); }
bool AdWorld::logOut() { return kit.logOut(); }

// Builds an answer of four parts separated by ">": the picture's address, the parameters, a filler
// and the impression address. Banner 7 and zone 9 occur in both the second and last parts and
// should stay equal. The picture itself has to be set under the same name, or its route answers
// 404.
std::string AdWorld::workedAnswer(const std::string& picture) const {
    return "url=" + url("/ads/img/" + picture) + ">oaparams=2__bannerid=7__zoneid=9>x*y*z>" +
           url("/ads/seen?campaignid=3&channel_ids=1&loc=park&bannerid=7&zoneid=9&cb=abc");
}

// Each call installs a fresh page with empty records. The page member shares ownership, so the
// returned reference holds until the next call replaces it.
RecordingPage& AdWorld::installPage() {
    page = std::make_shared<RecordingPage>();
    platform::app::setPageBridge(page);
    return *page;
}

bool AdWorld::loadIndependentView(int id) {
    views->loadIndependantView(id);
    return kit.waitFor([&] { return isViewLoaded(id); });
}

// A view can be found before its sub-application exists, so both are required;
// loadIndependentView() waits on this same condition.
bool AdWorld::isViewLoaded(int id) const {
    auto view = views->findLoadedView(id);
    return view && view->subAppRef();
}


int AdWorld::countEvents(const std::string& e) const { return int(std::count(adEvents.begin(), adEvents.end(), e)); }

bool AdWorld::hasReport(const std::string& report) const {
    return std::find(kit.reports.begin(), kit.reports.end(), report) != kit.reports.end();
}

bool AdWorld::hasReportStarting(const std::string& prefix) const {
    // Searching backwards from position 0 can match only at the start: "ab" fits "abc" but not
    // "cab". An empty prefix fits any report, yet gives false when there are none.
    return std::any_of(kit.reports.begin(), kit.reports.end(),
                       [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

}  // namespace testsupport
