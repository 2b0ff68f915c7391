/*
 * Looks up the world's hosts by id, old number, name or place, and sends friend requests for them.
 * Both public ways of befriending end in npcFriendRequest, which skips existing friends and opens
 * one service object per request. That object stays in calls_ until its answer arrives; a success
 * is first shown through onFriendAdded, and then a task posted to the event loop releases the
 * object. Callbacks hold a weak reference to alive_ and touch the controller only while it can
 * still be locked.
 */
#include "services/modelService/controller/HostController.hpp"

#include <algorithm>
#include <cctype>

#include "base/Base.hpp"
#include "base/Report.hpp"
#include "core/interfaces/IEventDispatcherService.hpp"
#include "platform/loop/EventLoop.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/ServiceUtilityAccessor.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"

namespace services::modelService::controller {

using base::Report;
using platform::base::Value;

namespace {

// The world's hosts: id on the server, number in the older numbering, name,
// the view of the host's place and the icon of the host's picture. Three
// hosts kept their old number as id; the porter's old number is the arcade
// host's id.
const std::vector<HostController::Host> HOSTS = {
    {9001, 9001, "Prof. Tumlet", -1, 5001, "host_tumlet"},
    {9002, 9002, "Zuze", -1, 5002, "host_zuze"},
    {9003, 9003, "Rodi", -1, 5003, "host_rodi"},
    {9004, 104, "Arcadia", -1, 13, "host_arcadia"},
    {9005, 9004, "Porter Pim", -1, 5005, "host_pim"},
    {9006, 106, "Dr. Flask", -1, 5006, "host_flask"},
    {9007, 107, "Mira Molecule", -1, 5007, "host_mira"},
    {9008, 108, "Captain Quark", -1, 5008, "host_quark"},
    {9009, 109, "Nana Neutron", -1, 5009, "host_nana"},
    {9010, 110, "Bo Boson", -1, 5010, "host_bo"},
    {9011, 111, "Ivy Isotope", -1, 5011, "host_ivy"},
    {9012, 112, "Gus Gearwheel", -1, 5012, "host_gus"},
    {9013, 113, "Luma", -1, 5013, "host_luma"},
    {9014, 114, "Old Ozzy", -1, 5014, "host_ozzy"},
    {9015, 115, "Pippa Pipette", -1, 5015, "host_pippa"},
    {9016, 116, "Sol Spark", -1, 5016, "host_sol"},
    {9017, 117, "Madam Mag", -1, 5017, "host_mag"},
};

// Without dots, in capitals: the form names are matched in.
std::string simplified(const std::string& name) {
    // Only dots are dropped, spaces stay: "Prof. Tumlet" becomes "PROF TUMLET", so "prof tumlet"
    // matches it and "ProfTumlet" does not. The cast to unsigned char is needed because toupper is
    // undefined for negative values other than EOF.
    std::string out;
    for (char c : name)
        if (c != '.') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

HostController::HostController() { initialize(); }

const std::vector<HostController::Host>& HostController::table() { return HOSTS; }

std::string HostController::greetingPrompt(const std::string& name) {
    return "You made a new friend! " + name + " has been added to your Friends List.";
}

std::string HostController::greetingTitle(const std::string& name) { return name + " Is Now Your Friend!"; }

HostController::~HostController() {
    *alive_ = false;
    // Calls still under way are cleaned up here, but only while the transport and the bus they
    // were made with both exist; an expired pointer means the object is left alone.
    for (auto& call : calls_)
        if (call.transport.lock() && call.bus.lock()) call.object->cleanup();
}

void HostController::initialize() {
    // The map holds copies, so marking a host as asked for never changes what table() returns. The
    // keys look like "id9001".
    for (const Host& h : HOSTS) hosts_["id" + std::to_string(h.id)] = h;
}

// The id is compared as a double without rounding, so 9001.5 or NaN finds no host. The returned
// pointer refers into hosts_.
const HostController::Host* HostController::hostWithId(double id) const {
    for (const auto& [key, host] : hosts_)
        if (host.id == id) return &host;
    return nullptr;
}

double HostController::getHostIdByName(const std::string& name) const {
    const std::string wanted = simplified(name);
    for (const Host& h : HOSTS)  // table order: the first match wins
        if (simplified(h.name) == wanted) return h.id;
    return 0;
}

std::string HostController::getHostNameById(double id) const {
    const Host* h = hostWithId(id);
    return h ? h->name : std::string();
}

std::shared_ptr<records::IPIcon> HostController::getAnIcon(int32_t hostId, const std::string& iconType) const {
    const Host* h = hostWithId(hostId);
    if (!h) return nullptr;  // no picture for someone who is not a host
    auto icon = transport::AMFObjectFactory::newPIcon();
    icon->setIconName(h->icon);
    icon->setIconType(iconType);
    return icon;
}

void HostController::invokeFriendRequest(int32_t viewId) {
    if (viewId == 0) return;
    for (auto& [key, host] : hosts_) {
        if (host.viewId != viewId) continue;
        // The table starts every host at -1. For view 5001 the first call marks host 9001 and
        // asks; a second call finds 0 and sends nothing.
        if (host.isFriend == -1) {
            host.isFriend = 0;  // asked once in the life of the process, whatever the answer
            npcFriendRequest(host.id);
        }
        return;
    }
}

// Old numbers are tried before anything is taken as an id: 104 gives 9004, while 9004 gives 9005,
// since it is the porter's old number. A number that is nobody's old number, such as 9006, passes
// through unchanged.
double HostController::verifyHostId(double number) const {
    for (const auto& [key, host] : hosts_)
        if (host.old == number) return host.id;
    return number;
}

void HostController::showNPCFriendInvite(double hostIdOrOldNumber) { npcFriendRequest(verifyHostId(hostIdOrOldNumber)); }

void HostController::npcFriendRequest(double id) {
    auto* service = ModelService::getInstance();
    auto friends = service ? service->getFriendsCollection() : nullptr;
    // When the model service or its friends collection is not there, the request goes out without
    // this check.
    if (friends && friends->doesFriendExistById(id)) return;
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport) {
        Report::ERROR(QUALIFIED_NAME, Report::SEV_4_ERROR(), "No transport service to befriend a host");
        return;
    }
    auto user = transport::AMFObjectFactory::newPUser();
    // The id is the one field set on the record that is sent.
    user->setId(Value(id).toInt32());
    Call call;
    call.object = transport->amfServiceObject();
    // Held weakly, so a pending call does not keep the transport or the bus alive and their end
    // can be noticed before cleanup.
    call.transport = transport->weak_from_this();
    if (auto* bus = base::findEventBus(transport->coreRef())) call.bus = bus->weak_from_this();
    // Copied before the call is moved into the list, because the callbacks and the request below
    // still need the object.
    auto object = call.object;
    calls_.push_back(std::move(call));
    std::weak_ptr<bool> alive = alive_;
    // Let go of the object once its call has ended, outside its callback.
    auto done = [this, alive, object] {
        // The task keeps its own reference to the object, so it outlives its removal from calls_.
        // The controller is checked again when the task runs, as it may be gone by then.
        platform::loop::EventLoop::instance().post([this, alive, object] {
            if (alive.lock()) release(object);
        });
    };
    object->makeAMFRequest(
        "UserService.addFriend",
        transportHTTPService::interfaces::AMFCallback([this, alive, done](const transportHTTPService::AMFResponsePtr& r) {
            // The controller's end also ends the handling: nothing is shown, and no release is
            // posted.
            if (!alive.lock()) return;
            onFriendAdded(r);
            done();
        }),
        transportHTTPService::interfaces::AMFCallback([done](const transportHTTPService::AMFResponsePtr&) { done(); }),
        {Value(user)});
}

void HostController::onFriendAdded(const transportHTTPService::AMFResponsePtr& reply) {
    // A reply with an error record, or without the new friend's record, is
    // a refusal: nothing is shown.
    if (!reply || !reply->error.isNullish()) return;
    Value result = reply->result;
    auto id = transportHTTPService::memberOf(result, "id");
    // A reply whose id is missing or not a number counts as a refusal too.
    if (!id.isNumber()) return;
    int32_t hostId = id.toInt32();
    std::string name = getHostNameById(hostId);
    if (name.empty()) {  // not one of our hosts: the record's own name
        Value own = transportHTTPService::memberOf(result, "name");
        if (own.isString()) name = own.asString();
    }
    auto* dialogues = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    if (!dialogues) return;
    // For a friend who is not a host the icon is null, and the name may be empty if the record
    // held no text for it.
    dialogues->showPopupMessage(greetingPrompt(name), greetingTitle(name), dialogues->POPUP_TYPE_INFORMATIONAL(),
                                dialogues->MODAL_SYSTEM(), nullptr, true, "",
                                getAnIcon(hostId, ::utilities::iconLoaderUtility::IIconLoaderUtility::ICON_TYPE_SYSTEM_DIALOGUE));
}

// Finds the call by the identity of its object. A second release of the same object finds nothing
// and returns. Cleanup has to come before the erase, which destroys the call and its weak
// pointers.
void HostController::release(const transportHTTPService::interfaces::ITransportAMFServiceObjectPtr& object) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.object == object; });
    if (it == calls_.end()) return;
    if (it->transport.lock() && it->bus.lock()) it->object->cleanup();
    calls_.erase(it);
}

}  // namespace services::modelService::controller
