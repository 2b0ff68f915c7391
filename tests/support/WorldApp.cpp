/*
 * Runs the complete world client under the test harness and drives it through its drawn fields and
 * buttons. The constructor only fills the server with accounts and a room; start() then builds the
 * entry, shows it and runs frames until a place is on the view stack. The service lookups go
 * through the entry's core on every call, so before start() they give null, and the checks built
 * on them give false or an empty list. Input goes from logIn() through fill() and press() to
 * place(), and a missing control comes back as a failed assertion.
 */
#include "support/WorldApp.hpp"

#include "gameBase/GameBase.hpp"
#include "platform/base/Random.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/net/Http.hpp"
#include "services/deviceDataService/DeviceDataService.hpp"
#include "services/deviceDataService/IDeviceDataService.hpp"
#include "services/localStorageService/interfaces/ILocalStorageService.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/dialogue/BasicButton.hpp"
#include "services/systemDialogueService/dialogue/mobile/MobileDialogue.hpp"
#include "services/transportHTTPService/interfaces/ITransportHTTPService.hpp"
#include "services/viewService/interfaces/IViewService.hpp"
#include "standAloneGames/worldViews/WorldPlace.hpp"
#include "support/PetRecords.hpp"
#include "support/RoomRecords.hpp"

namespace testsupport {

using services::viewService::interfaces::IViewService;

namespace {
// The device's own service, answering as a web page's client does.
class WebDeviceDataService : public services::deviceDataService::DeviceDataService {
public:
    bool isDevice() override { return false; }
};

// The world client in a page: its start-up list with the web stand-in in
// the device data service's place.
class MainInAPage : public standAloneGames::MainInWorld {
public:
    using MainInWorld::MainInWorld;
    // Swaps one definition in the list the base class builds, so the page variant follows later
    // changes to that list by itself.
    standAloneGames::ServiceListForBootstrap getServiceList() override {
        using core::coreBootstrap::classDefinition;
        auto list = MainInWorld::getServiceList();
        // The type of the callable held in a definition tells which class it makes. The matching
        // entry is overwritten where it stands, which keeps the start-up order within the stages.
        const auto& device = classDefinition<services::deviceDataService::DeviceDataService>().target_type();
        for (auto& stage : list.serviceClassDefinitions)
            for (auto& definition : stage)
                if (definition.target_type() == device) definition = classDefinition<WebDeviceDataService>();
        return list;
    }
};

// A free function, because its result is needed to construct the AppHarness base, before any
// member of WorldApp exists.
AppHarness::Options worldOptions(const WorldApp::Options& w) {
    AppHarness::Options o;
    o.width = w.width;
    o.height = w.height;
    o.backend = w.backend;
    o.drawEveryFrame = false;
    o.applicationDirectory = std::filesystem::path(TUMLET_DATA_DIR) / "inWorld";
    return o;
}
}  // namespace

WorldApp::WorldApp() : WorldApp(Options{}) {}

// The page parameters are only stored here and are read in start(), so a test may still change
// them between the two.
WorldApp::WorldApp(const Options& options)
    : AppHarness(worldOptions(options)), pageParameters(options.pageParameters), web_(options.web) {
    // The two accounts name each other as friends, 7 listing 9 and 9 listing 7, so the friendship
    // holds from both sides. User 7 is also the default member of logIn() and offlineRow().
    server.addAccount({.userId = 7,
                       .userName = "tumlet",
                       .password = "pw",
                       .token = "tok",
                       .zuzeRodi = 40,
                       .pets = {platform::base::Value(std::static_pointer_cast<platform::base::Object>(
                           pets::pet({.id = 31, .descriptorId = 40, .name = "Fluffy", .active = true})))},
                       .contents = {},
                       .friends = {9}});
    // Tumlet's friend, a member of the world too.
    server.addAccount({.userId = 9, .userName = "pebble", .password = "pw9", .token = "tok9", .pets = {}, .contents = {},
                       .friends = {7}});
    // The member's room, with two things in it.
    server.addRoom(platform::base::Value(rooms::memberRoom()), true);
    server.setCurrentRoom(70);
    // Tumlet's moods are seeded, and the lab game's stream once the entry is
    // made: every run plays alike.
    platform::base::seedRandom(7);
}

// Lets go of the client while the AppHarness base is still whole, since the base is destroyed only
// after this body has run.
WorldApp::~WorldApp() { entry.reset(); }

// Waits in two steps: up to 24 * 60 = 1440 frames for any view to appear on the stack, then up to
// 240 more for the front one to have its place. The first result is not checked, because the
// second condition tests for an empty stack again and decides the outcome.
bool WorldApp::start() {
    if (web_) entry = std::make_shared<MainInAPage>(pageParameters);
    else entry = std::make_shared<standAloneGames::MainInWorld>(pageParameters);
    // Set before show(), so the seed is already there when the entry goes on screen.
    entry->setGameSeed(7);
    show(entry);
    framesUntil([&] { return !viewStack().empty(); }, 24 * 60);
    return framesUntil(
        [&] {
            auto ids = viewStack();
            // A view is listed before it has finished loading; place() stays null until its
            // content exists and is a WorldPlace.
            return !ids.empty() && place(ids.front());
        },
        24 * 10);
}

// Returns a plain pointer taken from a temporary shared one. The caller does not own it and must
// not keep it beyond the life of the client.
IViewService* WorldApp::views() const {
    auto core = entry ? entry->core() : nullptr;
    return core ? core->getInstanceByInterface<IViewService>().get() : nullptr;
}

// Found by content name and then cast to the concrete class, so it is also null when another kind
// of service is registered under that name.
services::modelService::ModelService* WorldApp::model() const {
    auto core = entry ? entry->core() : nullptr;
    return core ? dynamic_cast<services::modelService::ModelService*>(core->getInstanceByContentName("ModelService").get())
                : nullptr;
}

services::transportHTTPService::interfaces::ITransportHTTPService* WorldApp::transport() const {
    auto core = entry ? entry->core() : nullptr;
    return core ? core->getInstanceByInterface<services::transportHTTPService::interfaces::ITransportHTTPService>().get()
                : nullptr;
}

bool WorldApp::loaded(int viewId) const {
    auto* v = views();
    // The loaded flag alone is not enough: the view must also be found and hold its content, which
    // callers go on to use.
    return v && v->isViewLoaded(viewId) && v->findView(viewId) && v->findView(viewId)->subAppRef();
}

standAloneGames::worldViews::WorldPlace* WorldApp::place(int viewId) const {
    auto* v = views();
    auto view = v ? v->findView(viewId) : nullptr;
    auto sub = view ? view->subAppRef() : nullptr;
    return dynamic_cast<standAloneGames::worldViews::WorldPlace*>(sub.get());
}

// The game is looked up under the fixed view id 1025; content there that is not a GameBase gives
// null.
gameBase::GameBase* WorldApp::game() const {
    auto* v = views();
    auto view = v ? v->findView(1025) : nullptr;
    auto sub = view ? view->subAppRef() : nullptr;
    return dynamic_cast<gameBase::GameBase*>(sub.get());
}

bool WorldApp::waitForView(int viewId, bool wanted, int limit) {
    // With wanted false this waits for the view to go. A client that has not started counts as
    // gone, so the wait is then met at once.
    return framesUntil([&] { return loaded(viewId) == wanted; }, limit);
}

std::vector<int> WorldApp::viewStack() const {
    auto* v = views();
    return v ? v->getViewStack() : std::vector<int>{};
}

::testing::AssertionResult WorldApp::fill(int viewId, const std::string& field, const std::string& text) {
    auto* p = place(viewId);
    auto* f = p ? p->field(field) : nullptr;
    if (!f) return ::testing::AssertionFailure() << "no field " << field << " on view " << viewId;
    // type() names no field, so the click has to come first to choose where the text goes.
    auto clicked = click(*f);
    if (!clicked) return clicked;
    type(text);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WorldApp::press(int viewId, const std::string& label) {
    auto* p = place(viewId);
    auto* b = p ? p->button(label) : nullptr;
    if (!b) return ::testing::AssertionFailure() << "no button " << label << " on view " << viewId;
    return click(*b);
}

::testing::AssertionResult WorldApp::pressBoxButton(size_t index) {
    auto core = entry ? entry->core() : nullptr;
    auto* dialogues = core ? dynamic_cast<services::systemDialogueService::SystemDialogueService*>(
                                 core->getInstanceByContentName("SystemDialogueService").get())
                           : nullptr;
    auto box = dialogues ? std::dynamic_pointer_cast<services::systemDialogueService::dialogue::mobile::MobileDialogue>(
                               dialogues->currentDialogueWindow())
                         : nullptr;
    if (!box) return ::testing::AssertionFailure() << "no box on screen";
    // The index counts from 0: a box with two buttons accepts 0 and 1, and 2 is reported as a
    // failure.
    if (index >= box->buttons().size()) return ::testing::AssertionFailure() << "the box has no button " << index;
    return click(*box->buttons()[index]);
}

::testing::AssertionResult WorldApp::logIn(const std::string& user, const std::string& password) {
    // The steps stop at the first failure and return its message, so a test shows which part of
    // the form was at fault. View 4273 must be up beforehand, and success means that view 9 has
    // loaded within the default 720 frames.
    if (!loaded(4273)) return ::testing::AssertionFailure() << "the start view is not up";
    if (auto r = fill(4273, "User name", user); !r) return r;
    if (auto r = fill(4273, "Password", password); !r) return r;
    if (auto r = press(4273, "Log in"); !r) return r;
    if (!waitForView(9)) return ::testing::AssertionFailure() << "the house did not open";
    return ::testing::AssertionSuccess();
}

// False also when the client has not started or has no device data service, so it does not by
// itself prove a lost network.
bool WorldApp::networkAvailable() const {
    auto core = entry ? entry->core() : nullptr;
    auto device = core ? core->getInstanceByInterface<services::deviceDataService::IDeviceDataService>() : nullptr;
    return device && device->isNetworkAvailable();
}

::testing::AssertionResult WorldApp::loseNetwork() {
    server.setReachable(false);
    bool done = false;
    // The request is sent only for its failure. The callback ignores the response, since any end
    // of the exchange will do; the check of networkAvailable() below decides the result.
    platform::net::HttpClient::shared()->send(platform::net::HttpRequest::head(server.url() + "/"),
                                              [&](const platform::net::HttpResponse&) { done = true; });
    clock.runUntil([&] { return done; });
    if (networkAvailable()) return ::testing::AssertionFailure() << "the device did not notice the network go";
    return ::testing::AssertionSuccess();
}

// Reads the client's own database, not the server. The result is -1 for a missing service, a
// failed statement or an empty result alike.
int32_t WorldApp::offlineRow(int32_t userId) {
    auto core = entry ? entry->core() : nullptr;
    auto storage =
        core ? core->getInstanceByInterface<services::localStorageService::interfaces::ILocalStorageService>() : nullptr;
    if (!storage) return -1;
    platform::base::Value rows;
    bool done = false;
    storage->executeSQLStatement(
        "SELECT zuzeRodi FROM USER_INFO_TABLE WHERE userId = :id", platform::base::Value::object({{"id", userId}}),
        [&](const std::shared_ptr<services::localStorageService::interfaces::ISQLResultProxy>& r) {
            rows = r ? r->data() : platform::base::Value();
            done = true;
        },
        [&](const std::shared_ptr<platform::sql::SQLError>&) { done = true; });
    // The statement answers through callbacks that write to the locals above, so the rows can be
    // read only after this wait.
    clock.runUntil([&] { return done; });
    // After an SQL error rows is still the empty Value, which is not an array, and so takes the
    // same way out as no rows.
    if (!rows.isArray() || rows.size() == 0) return -1;
    return rows.at(0).get("zuzeRodi").toInt32();
}

}  // namespace testsupport
