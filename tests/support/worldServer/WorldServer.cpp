/*
 * Runs a loopback HTTP server for tests that plays the game's world server from accounts, pets,
 * rooms and hosts held in memory. An AMF POST is decoded and logged in handle, matched with a
 * scripted behaviour and then answered by the handler registered under its method name; legacy RPC
 * calls take their own path through handleRpc. A login creates a session, and later calls send it
 * back as their first argument to be matched to an account. Handlers run with mutex_ held and
 * change the stored accounts in place. That mutex is not recursive, so a handler must use the
 * members directly and not the public methods that lock.
 */
#include "support/worldServer/WorldServer.hpp"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/amf/Amf.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/net/Http.hpp"
#include "services/modelService/controller/HostController.hpp"
#include "services/transportHTTPService/encrypt/EncryptionHandler.hpp"
#include "support/AdRoutes.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "utilities/pObjectLibrary/amf/event/PFriendEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PNPC.hpp"
#include "utilities/pObjectLibrary/amf/object/modelService/PUserList.hpp"
#include "utilities/pObjectLibrary/RemoteAliases.hpp"
#include "utilities/pObjectLibrary/amf/PConfig.hpp"
#include "utilities/pObjectLibrary/amf/object/PAction.hpp"
#include "utilities/pObjectLibrary/amf/object/PActionList.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PMessageCenterState.hpp"
#include "utilities/pObjectLibrary/amf/rezodida/PRezodidaState.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PError.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"

namespace worldserver {

using platform::base::Value;
using utilities::pObjectLibrary::amf::transportHttpService::PError;
using utilities::pObjectLibrary::amf::transportHttpService::PSession;
namespace pol = utilities::pObjectLibrary::amf;

namespace {

// The shipped catalogue, read once.
std::string shippedCatalogue() {
#ifdef TUMLET_DATA_DIR
    // An unreadable file falls through to the empty JSON object below, so the catalogue route
    // still has valid JSON to send.
    if (auto bytes = platform::fs::readFile(std::filesystem::path(TUMLET_DATA_DIR) / "catalogue" / "catalogue.json"))
        return std::string(bytes->begin(), bytes->end());
#endif
    return "{}";
}

}  // namespace

// Builds the record that replies carry under "error". The shared pointer is cast to the base
// Object before it is wrapped in a Value, as newSession does with its record.
Value WorldServer::errorRecord(const std::string& severity, const std::string& message, int32_t code) {
    auto e = std::make_shared<PError>();
    e->setProperty("severity", Value(severity));
    e->setProperty("message", Value(message));
    e->setProperty("code", Value(code));
    return Value(std::static_pointer_cast<platform::base::Object>(e));
}

// Builds a fresh record from the account, so changing the result leaves the account's own fields
// alone. Pets given through setPets are not included here; PetService.getPets and legacyUser add
// those themselves.
Value WorldServer::userRecord(const Account& a, bool withContents) const {
    auto user = std::make_shared<pol::object::model::container::PUser>();
    user->setId(a.userId);
    user->setWorldId(a.worldId);
    user->setName(a.userName);
    user->setMoney(a.zuzeRodi);
    user->setTier(a.tier);
    if (withContents) {
        // Pets are stored bare and are wrapped in a container entry here, while the account's
        // other contents are pushed as they stand and so must already have the form the client
        // expects.
        for (const auto& pet : a.pets) {
            auto entry = std::make_shared<pol::object::PContainerEntry>();
            entry->setEntry(pet.asRefOf<pol::object::PModel>());
            user->getContents()->push_back(Value(entry));
        }
        for (const auto& c : a.contents) user->getContents()->push_back(c);
    }
    return Value(user);
}

Value WorldServer::configRecord(const Account& a) {
    auto config = std::make_shared<pol::PConfig>();
    config->setFirstName(a.userName);
    config->setAccountStartDate(a.accountStartDate);
    // An account without an ad configuration leaves the record's field untouched instead of
    // setting a null.
    if (a.adConfig) config->setAdConfig(a.adConfig);
    config->setIsAdOptedOut(a.adOptedOut);
    config->setIsAdMobileEnabled(a.adMobileEnabled);
    config->setAdMobileFrequency(a.adMobileFrequency);
    config->setAccountExpiryDate(std::string("2030-01-01"));
    auto rezodida = std::make_shared<pol::rezodida::PRezodidaState>();
    rezodida->setUnread(2);
    config->setRezodidaState(rezodida);
    auto messages = std::make_shared<pol::rezodida::PMessageCenterState>();
    messages->setUnread(1);
    config->setMessageCenterState(messages);
    return Value(config);
}

void WorldServer::registerAliases() {
    // Every alias of the record library, so each record the server sends
    // (the configuration's nested states among them) travels typed also
    // where nothing has made the library.
    utilities::pObjectLibrary::registerRemoteAliases();
}

WorldServer::WorldServer()
    : http_(std::make_unique<testsupport::LoopbackHttpServer>()), ads_(std::make_unique<testsupport::AdRoutes>()) {
    // Aliases and methods are set up before the routes exist, so no request can meet a half-filled
    // method table. That is also why installMethods can write methods_ without the lock.
    registerAliases();
    installMethods();
    catalogue_ = shippedCatalogue();
    http_->tcpNoDelay();
    http_->get("/catalogue.json", [this](const httplib::Request&, httplib::Response& res) {
        // The request is counted before it waits, so a test can see that it has arrived while its
        // answer is still held.
        ++catalogueRequests_;
        if (catalogueHeld_) http_->waitForRelease();
        std::string body;
        {
            // The text is copied after the wait and under the lock, so a setCatalogue made while
            // the request was held decides what is sent. Waiting with the lock held would block
            // that very call.
            std::lock_guard<std::mutex> lock(mutex_);
            body = catalogue_;
        }
        res.set_content(body, "application/json");
    });
    // The API root is also the client's reachability probe (a HEAD request):
    // it answers, so a client pointed here counts the network as there.
    http_->get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    // The asset maps and files of a device's views ("<site>/mobile-assets/
    // <version>/subApplications/<name>/..."): the world client's own
    // folder first, then the game's and the game base's shipped ones. Only
    // plain relative paths inside those folders are served.
    http_->get("/mobile-assets/[0-9.]+/subApplications/([A-Za-z0-9@._/-]+)",
               [](const httplib::Request& req, httplib::Response& res) {
                   std::string path = req.matches[1].str();
                   // The pattern lets dots and slashes through, so "x/../y" reaches this point and
                   // gets a 404; a name such as "a..b" is refused by the same test. The pattern
                   // asks for at least one character, which front() relies on.
                   if (path.find("..") != std::string::npos || path.front() == '/') {
                       res.status = 404;
                       return;
                   }
                   // The first folder that has the file wins, so a file of the same name in the
                   // second one is hidden.
                   for (const char* folder : {"/inWorld/subApplications/", "/subApplications/"}) {
                       std::ifstream in(std::string(TUMLET_DATA_DIR) + folder + path, std::ios::binary);
                       if (!in) continue;
                       std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                       res.set_content(bytes, "application/octet-stream");
                       return;
                   }
                   res.status = 404;
               });
    // The asset host's award skins, from the generated data (the name is
    // limited by the pattern, so no request leaves the folder).
    http_->get("/alib/skin/system-dialogue/([a-z0-9-]{1,64})\\.alib",
               [](const httplib::Request& req, httplib::Response& res) {
                   std::ifstream in(std::string(TUMLET_DATA_DIR) + "/assetHost/alib/skin/system-dialogue/" +
                                        req.matches[1].str() + ".alib",
                                    std::ios::binary);
                   if (!in) {
                       res.status = 404;
                       return;
                   }
                   std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                   res.set_content(bytes, "application/octet-stream");
               });
    // Legacy RPC: the script of the RPC channel.
    http_->post("/index\\.php", [this](const httplib::Request& req, httplib::Response& res) {
        // A missing parameter becomes an empty call, which handleRpc logs and answers with its
        // unknown token error.
        std::string q = req.has_param("QUERY_STRING") ? req.get_param_value("QUERY_STRING") : std::string();
        res.set_content(handleRpc(q), "text/plain");
    });
    // Seeds the hosts from the shared table; addHost can add to them or rename one later.
    for (const auto& host : services::modelService::controller::HostController::table()) hosts_[host.id] = host.name;
    // httplib tries routes in the order they were added, so the ad routes and the RPC script must
    // come before the catch-all POST below, which would otherwise take their POST requests.
    ads_->install(*http_);
    http_->post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        timespec t0{}, t1{};
        // This clock counts the CPU time of the current thread, so time spent blocked in
        // waitForRelease does not add to handlerCpuNs_.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
        int status = 200;
        std::string query;
        // Joins the parsed parameters again for the call log, for example "a=1&b=2". The values go
        // in as httplib decoded them and are not escaped again.
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        std::string body = handle(req.body, req.get_header_value("Content-Type"), query, status);
        res.status = status;
        res.set_content(body, "application/x-amf");
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
        // The nanosecond difference can be negative and the seconds make up for it: from 1 s
        // 900000000 ns to 2 s 100000000 ns gives 1000000000 - 800000000 = 200000000 ns.
        handlerCpuNs_ += (t1.tv_sec - t0.tv_sec) * 1000000000LL + (t1.tv_nsec - t0.tv_nsec);
    });
}

// The routes capture this, so serving is stopped before the members they use are destroyed.
WorldServer::~WorldServer() { stop(); }

std::string WorldServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

// On a running server the argument is ignored and the current port comes back. A port of zero or
// less asks for a free one, and the port actually bound is kept for url() and setReachable.
int WorldServer::start(int port) {
    if (http_->running()) return port_;
    try {
        port_ = http_->start(port > 0 ? port : 0);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("world server: cannot bind 127.0.0.1");
    }
    return port_;
}

void WorldServer::stop() { http_->stop(); }

// These events go out with each later successful reply of the method and add up over several
// calls. handle merges them, except for the LateDone and DoneThen500 behaviours, which return
// before that step.
void WorldServer::addReplyEvents(const std::string& method, std::vector<Value> events) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& list = replyEvents_[method];
    list.insert(list.end(), events.begin(), events.end());
}

// Like addReplyEvents, but the whole list goes out with one reply and is then dropped. Until such
// a reply is sent, further calls add to the same list.
void WorldServer::pushNextReplyEvents(const std::string& method, std::vector<Value> events) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& list = nextReplyEvents_[method];
    list.insert(list.end(), events.begin(), events.end());
}

void WorldServer::setReachable(bool reachable) {
    if (reachable == http_->running()) return;
    // Comes back on the port of the earlier start, so addresses that clients already hold stay
    // valid. Accounts and sessions are kept while the server is down.
    if (reachable) http_->start(port_);
    else http_->stop();
}

bool WorldServer::reachable() const { return http_->running(); }

void WorldServer::serveDidYouKnowAd() {
    auto picture = platform::fs::readFile(std::string(TUMLET_TEST_DIR) + "/support/worldServer/ads/dyk.png");
    if (!picture) throw std::runtime_error("the did-you-know picture is missing");
    ads_->setPicture("dyk.png", std::move(*picture));
    // The answer has the server's address written into it at this moment, so start must have run
    // first or the port in both links is not the bound one.
    ads_->setAnswer("url=" + url() + "/ads/img/dyk.png>oaparams=2__bannerid=1__zoneid=5>lab*zuzerodi>" + url() +
                    "/ads/seen?campaignid=1&channel_ids=1&loc=arcade&bannerid=1&zoneid=5&cb=0");
}

// Wraps a method body so that it runs only for a live session. The missing session case also
// returns true: the client gets a normal result with an error record inside, where false would
// become a "No such method" fault.
WorldServer::MethodHandler WorldServer::withSession(SessionBody body) {
    return MethodHandler([body = std::move(body)](WorldServer& s, const Call& c, Account* member, Value& reply) {
        if (!member) {
            reply.set("error", errorRecord("SEV_1_ERROR", "Your session has ended.", 401));
            return true;
        }
        // The first argument exists here, because answer finds a member only when the call has
        // one. The body runs after this line and can still take the session out again, as logout
        // does.
        reply.set("session", c.args[0]);
        body(s, c, *member, reply);
        return true;
    });
}

void WorldServer::release() { http_->release(); }

// Waiting requests do not hold mutex_ while they wait, so a test can go on reading the log and
// changing state until it calls release.
void WorldServer::hold() { http_->hold(); }

size_t WorldServer::heldCount() const { return http_->held(); }

// Queues behaviours that are used up one per call, ahead of the lasting one from script. With
// script set to Http500 and Normal queued here, the next call succeeds and the one after it gets
// the 500.
void WorldServer::scriptNext(const std::string& method, std::vector<Behaviour> behaviours) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& list = nextScripts_[method];
    list.insert(list.end(), behaviours.begin(), behaviours.end());
}

// Drops the lasting behaviour and whatever is left of the queue, so the method answers normally
// from the next call on.
void WorldServer::unscript(const std::string& method) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_.erase(method);
    nextScripts_.erase(method);
}

// Replaces an earlier handler of the same name, the built-in ones included. The handler runs with
// mutex_ held, and returning false makes the call end as a "No such method" fault.
void WorldServer::on(const std::string& method, MethodHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    methods_[method] = std::move(handler);
}

void WorldServer::setCatalogue(std::string json) {
    std::lock_guard<std::mutex> lock(mutex_);
    catalogue_ = std::move(json);
}

size_t WorldServer::callsOf(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    // The comparison adds 0 or 1 to the count.
    for (const auto& c : calls_) n += c.method == method;
    return n;
}

std::vector<WorldServer::Call> WorldServer::callsTo(const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Call> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void WorldServer::addAccount(Account a) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The name is copied first because the account is moved from in the next statement. An
    // existing account of that name is replaced, and its open sessions then lead to the new one,
    // since sessions store the user name.
    std::string name = a.userName;
    accounts_[name] = std::move(a);
}

// Replaces the extra list for this user, which is kept apart from the account's own pets. The
// account need not exist yet.
void WorldServer::setPets(const std::string& userName, std::vector<Value> pets) {
    std::lock_guard<std::mutex> lock(mutex_);
    pets_[userName] = std::move(pets);
}

void WorldServer::setPetActions(std::vector<std::string> names) {
    std::lock_guard<std::mutex> lock(mutex_);
    petActions_ = std::move(names);
}

// Holds for later calls of the method until it is set again or unscript removes it.
void WorldServer::script(const std::string& method, Behaviour b) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[method] = b;
}

std::vector<WorldServer::Call> WorldServer::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

size_t WorldServer::callCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

// Method names in the order the calls were logged, repeats included.
std::vector<std::string> WorldServer::methods() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> m;
    for (const auto& c : calls_) m.push_back(c.method);
    return m;
}

int32_t WorldServer::zuzeRodiOf(const std::string& userName) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(userName);
    // An unknown user reads as 0, the same as an empty balance.
    return it == accounts_.end() ? 0 : it->second.zuzeRodi;
}

void WorldServer::addRoom(Value roomEntry, bool own) {
    auto entry = roomEntry.asRefOf<utilities::pObjectLibrary::amf::object::PContainerEntry>();
    auto room = entry ? platform::base::objectPointerCast<utilities::pObjectLibrary::amf::object::model::container::PRoom>(
                            entry->getEntry())
                      : nullptr;
    // The entry is checked before the lock is taken, so a bad one throws without changing the
    // store. A room with a known id replaces the earlier one.
    if (!room) throw std::invalid_argument("world server: a room entry holds a room record");
    std::lock_guard<std::mutex> lock(mutex_);
    rooms_[room->getId()] = Room{std::move(roomEntry), own};
}

void WorldServer::setCurrentRoom(int32_t roomId) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The id is not checked here; RoomService.load answers with a 404 error record if no such room
    // exists by then.
    currentRoomId_ = roomId;
}

// A session counts until AccountService.logout erases it. Logging in twice gives two live sessions
// for the same account.
size_t WorldServer::liveSessions() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessions_.size();
}

// The caller must hold mutex_. The counter only grows, so ids are not reused: the first login gets
// "session-1" with the token "t-session-1".
Value WorldServer::newSession(const Account& a) {
    auto s = std::make_shared<PSession>();
    std::string id = "session-" + std::to_string(++sessionCounter_);
    s->setProperty("id", Value(id));
    s->setProperty("userId", Value(a.userId));
    s->setProperty("worldId", Value(1));
    s->setProperty("kind", Value("member"));
    s->setProperty("token", Value("t-" + id));
    sessions_[id] = a.userName;
    return Value(std::static_pointer_cast<platform::base::Object>(s));
}

// Looks the session up by its id alone; its other properties are not compared. A value that is no
// session, an id that is not a string, an ended session and a removed account all give null. The
// pointer leads into accounts_, so it may be used only while mutex_ is held.
const WorldServer::Account* WorldServer::accountOfSession(const Value& session) const {
    auto s = session.asRefOf<PSession>();
    if (!s) return nullptr;
    Value id = s->getProperty("id");
    if (!id.isString()) return nullptr;
    auto it = sessions_.find(id.asString());
    if (it == sessions_.end()) return nullptr;
    auto acc = accounts_.find(it->second);
    return acc == accounts_.end() ? nullptr : &acc->second;
}

WorldServer::Account* WorldServer::accountOfSessionMutable(const Value& session) {
    // Dropping const is legal because this method is not const itself, so the account it reaches
    // is not a const object.
    return const_cast<Account*>(accountOfSession(session));
}

// The answer of a method, as (reply body, fault). Runs under the lock.
Value WorldServer::answer(const Call& call, bool& fault) {
    fault = false;
    auto reply = Value::object();
    auto it = methods_.find(call.method);
    // Null when there are no arguments or no live session. The login and registry handlers ignore
    // it, and withSession turns it into the ended session error.
    Account* member = call.args.empty() ? nullptr : accountOfSessionMutable(call.args[0]);
    // A handler that returns false falls through to the fault, and what it wrote into the reply is
    // thrown away.
    if (it != methods_.end() && it->second(*this, call, member, reply)) return reply;
    fault = true;
    return Value::object({{"faultCode", "Server.ResourceNotFound"}, {"faultString", "No such method: " + call.method}});
}

void WorldServer::installMethods() {
    // A missing argument reads as an empty Value, so the handlers can ask for an index without
    // checking the count.
    auto arg = [](const Call& c, size_t i) { return i < c.args.size() ? c.args[i] : Value(); };
    // A call that needs a session: without one, the error record of an ended
    // session (the transport's fatal case).
    auto sessionCall = [](const SessionBody& body) { return withSession(body); };
    // Both logins take the user name and a secret and differ only in the field it is compared
    // with. A failed login is an ordinary result with status false and no session, not an error
    // record.
    auto login = [arg](bool byToken) {
        return MethodHandler([arg, byToken](WorldServer& s, const Call& c, Account*, Value& reply) {
            auto it = arg(c, 0).isString() ? s.accounts_.find(arg(c, 0).asString()) : s.accounts_.end();
            // The test for a found account must come first, since the comparison further on reads
            // through the iterator.
            bool ok = it != s.accounts_.end() && arg(c, 1).isString() &&
                      arg(c, 1).asString() == (byToken ? it->second.token : it->second.password);
            if (ok) {
                reply.set("session", s.newSession(it->second));
                reply.set("result", Value::object({{"status", true}}));
                reply.set("user", s.userRecord(it->second, true));
            } else {
                reply.set("result", Value::object({{"status", false}}));
            }
            return true;
        });
    };
    methods_["AccountService.login"] = login(false);
    methods_["AccountService.desktopAMFLogin"] = login(true);
    // Needs no session, so a client can read it before login. The addresses are built when the
    // call comes in, by which time the port is known; url() takes no lock and may be used here.
    methods_["RegistryService.getClientRegistry"] = [](WorldServer& s, const Call&, Account*, Value& reply) {
        // The client registry as the world server sends it: a tree read by
        // dotted keys ("service.ads.url"). The ad addresses are the server's
        // own ad routes: the configuration and the did-you-know answer.
        Value ads = Value::object({{"url", s.url() + "/ads/dyk.php"},
                                   {"main", Value::object({{"url", s.url() + "/ads/config"}})}});
        reply.set("result", Value::object({{"service", Value::object({{"api", Value::object({{"url", s.url() + "/"}})},
                                                                      {"ads", ads}})},
                                           {"settings", Value::object({{"isCE", "1"}})}}));
        return true;
    };
    methods_["AccountService.logout"] = sessionCall([](WorldServer& s, const Call& c, Account&, Value& reply) {
        // withSession has already echoed the session, so it is taken out again and the client is
        // not handed one that has just ended.
        reply.asObject()->remove("session");
        // The cast and the string id need no check: the member was found through this same id.
        Value id = c.args[0].asRefOf<PSession>()->getProperty("id");
        s.sessions_.erase(id.asString());
        reply.set("result", Value::object({{"status", true}}));
    });
    methods_["AccountService.load"] = sessionCall([](WorldServer& s, const Call&, Account& a, Value& reply) {
        reply.set("user", s.userRecord(a, true));
        // The configuration travels as the single element of an array.
        reply.set("result", Value::array({configRecord(a)}));
        reply.set("events", Value::array());
    });
    methods_["UserService.getInfo"] = sessionCall([](WorldServer& s, const Call&, Account& a, Value& reply) {
        reply.set("user", s.userRecord(a));
        reply.set("result", Value::object({{"status", true}}));
    });
    methods_["UserService.awardZuzerodi"] = sessionCall([arg](WorldServer& s, const Call& c, Account& a, Value& reply) {
        // The account is a reference into the store, so the new balance shows in later calls and
        // in zuzeRodiOf.
        a.zuzeRodi += arg(c, 1).toInt32();
        reply.set("user", s.userRecord(a));
        reply.set("result", Value::object({{"status", true}, {"zuzeRodi", a.zuzeRodi}}));
    });
    methods_["PetService.getPets"] = sessionCall([arg](WorldServer& s, const Call& c, Account& a, Value& reply) {
        // One page of the member's pets (the account's and those set with
        // setPets), in the user's contents.
        int32_t size = std::max(1, arg(c, 1).toInt32());
        int32_t index = std::max(0, arg(c, 2).toInt32());
        std::vector<Value> owned = a.pets;
        if (auto it = s.pets_.find(a.userName); it != s.pets_.end())
            owned.insert(owned.end(), it->second.begin(), it->second.end());
        int32_t count = static_cast<int32_t>(owned.size());
        // Rounds up: 5 pets at size 2 give (5 + 1) / 2 = 3 pages. Index 2 then holds the fifth pet
        // alone and is the last page, as 2 + 1 >= 3. With no pets there are 0 pages and index 0
        // still counts as the last.
        int32_t pages = (count + size - 1) / size;
        // Works on a copy of the account, so clearing its lists does not empty the member's real
        // ones. An index past the end leaves the page without pets.
        Account page = a;
        page.pets.clear();
        page.contents.clear();
        for (int32_t i = index * size; i < std::min(count, (index + 1) * size); ++i) page.pets.push_back(owned[i]);
        reply.set("user", s.userRecord(page, true));
        reply.set("result", Value::object({{"isLastPage", index + 1 >= pages}, {"numPages", pages}}));
    });
    methods_["PetService.getActions"] = sessionCall([](WorldServer& s, const Call&, Account&, Value& reply) {
        // The member's actions, each named by its animation.
        auto list = std::make_shared<pol::object::PActionList>();
        auto contents = std::make_shared<platform::base::Array>();
        // The names come from setPetActions and are the same for each member.
        for (const auto& name : s.petActions_) {
            auto action = std::make_shared<pol::object::PAction>();
            action->setName(name);
            contents->push_back(Value(action));
        }
        list->setContents(contents);
        reply.set("result", Value(list));
    });
    methods_["ModelService.sync"] = sessionCall([](WorldServer&, const Call&, Account&, Value& reply) {
        reply.set("result", Value(true));
    });
    // Load and sync hand the state in argument 1 straight back. Unload does the same after adding
    // the state's amount to the account.
    auto gameCall = [arg](bool unload) {
        return [arg, unload](WorldServer& s, const Call& c, Account& a, Value& reply) {
            // The game state comes back; an unload credits its ZuzeRodi.
            if (unload) {
                Value state = arg(c, 1);
                Value earned;
                // A state that arrives typed is read through its property, a plain object by its
                // key.
                if (auto r = state.asRefOf<platform::reflect::Reflectable>()) earned = r->getProperty("zuzeRodi");
                else if (state.isObject()) earned = state.asObject()->get("zuzeRodi");
                a.zuzeRodi += earned.toInt32();
                reply.set("user", s.userRecord(a));  // the new balance
            }
            reply.set("result", arg(c, 1));
        };
    };
    methods_["VozizidOruService.load"] = sessionCall(gameCall(false));
    methods_["VozizidOruService.sync"] = sessionCall(gameCall(false));
    methods_["VozizidOruService.unload"] = sessionCall(gameCall(true));
    methods_["LoggingService.submit"] = sessionCall([](WorldServer&, const Call&, Account&, Value& reply) {
        reply.set("result", Value::object({{"status", true}}));
    });
    // The member's friends: members as user records, hosts as PNPC records.
    methods_["UserService.getFriends"] = sessionCall([](WorldServer& s, const Call&, Account& a, Value& reply) {
        auto list = std::make_shared<pol::object::modelService::PUserList>();
        for (int32_t id : a.friends)
            if (Value peer = s.friendRecord(id); !peer.isNullish()) list->getContents()->push_back(peer);
        reply.set("user", s.userRecord(a));
        reply.set("result", Value(list));
    });
    // Befriends a member or a host (arg: a user record with its id): the
    // peer's record as the result and a friend event "add" for it.
    methods_["UserService.addFriend"] = sessionCall([arg](WorldServer& s, const Call& c, Account& a, Value& reply) {
        auto asked = arg(c, 1).asRefOf<pol::object::model::container::PUser>();
        // An argument that is not a user record counts as id 0.
        int32_t id = asked ? asked->getId() : 0;
        // The member's own id gives an empty peer, so befriending oneself is refused like an
        // unknown id.
        Value peer = id == a.userId ? Value() : s.friendRecord(id);
        reply.set("user", s.userRecord(a));
        if (peer.isNullish()) {
            reply.set("error", errorRecord("SEV_3_ERROR", "No such member: " + std::to_string(id), 404));
            return;
        }
        // A repeated request does not list the id twice, but it still gets the peer and the "add"
        // event. The peer's own friend list is not changed.
        if (std::find(a.friends.begin(), a.friends.end(), id) == a.friends.end()) a.friends.push_back(id);
        auto event = std::make_shared<pol::event::PFriendEvent>();
        event->setType(std::string("add"));
        event->setPeer(peer.asRefOf<utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser>());
        reply.set("result", peer);
        reply.set("events", Value::array({Value(event)}));
    });
    // A room of the store; a load with no room answers the current room. An
    // own room travels in the user's contents, another as the result.
    methods_["RoomService.load"] = sessionCall([arg](WorldServer& s, const Call& c, Account& a, Value& reply) {
        int32_t roomId = s.currentRoomId_;
        // The record in the argument serves only to name the room; what goes back is the stored
        // entry.
        if (auto asked = arg(c, 1).asRefOf<pol::object::model::container::PRoom>()) roomId = asked->getId();
        auto it = s.rooms_.find(roomId);
        if (it == s.rooms_.end()) {
            reply.set("error", errorRecord("SEV_4_ERROR", "No such room: " + std::to_string(roomId), 404));
            return;
        }
        if (it->second.own) {
            // The member's whole record (a bare one would read as a balance
            // of 0), its contents the room alone.
            Value user = s.userRecord(a);
            // The contents are replaced on the freshly built record, so the account in the store
            // keeps its own.
            user.asRefOf<pol::object::model::container::PUser>()->setContents(
                std::make_shared<platform::base::Array>(platform::base::Array{it->second.entry}));
            reply.set("user", user);
        } else {
            reply.set("result", it->second.entry);
        }
        reply.set("events", Value::array());
    });
}

void WorldServer::addHost(int32_t id, std::string name) {
    std::lock_guard<std::mutex> lock(mutex_);
    hosts_[id] = std::move(name);
}

// The caller must hold mutex_. Hosts are looked up first, so an account with the same id as a host
// is hidden by it. Accounts are searched by user id and sent without contents; an empty Value
// means nobody has the id.
Value WorldServer::friendRecord(int32_t id) const {
    if (auto host = hosts_.find(id); host != hosts_.end()) {
        auto npc = std::make_shared<pol::object::modelService::PNPC>();
        npc->setId(id);
        npc->setName(host->second);
        npc->setWorldId(1);
        return Value(npc);
    }
    for (const auto& [name, account] : accounts_)
        if (account.userId == id) return userRecord(account);
    return Value();
}

std::vector<int32_t> WorldServer::friendsOf(const std::string& userName) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(userName);
    return it == accounts_.end() ? std::vector<int32_t>() : it->second.friends;
}

// With a key set, handleRpc deciphers queries that look enciphered; without one it takes the text
// as it comes.
void WorldServer::setRpcKey(std::optional<std::string> key) {
    std::lock_guard<std::mutex> lock(mutex_);
    rpcKey_ = std::move(key);
}

// These handlers are tried before the built-in Init and can replace it. They run with mutex_ held
// and only for a query whose token was recognised.
void WorldServer::onRpc(const std::string& name, RpcHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    rpcMethods_[name] = std::move(handler);
}

std::vector<WorldServer::RpcCall> WorldServer::rpcCalls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rpcCalls_;
}

namespace {

// Goes through the text once, so the ampersand of an inserted entity is not escaped again. The
// apostrophe has to be covered because attr puts its values in single quotes.
std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '\'') out += "&apos;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// The leading space lets calls be chained directly after an element name.
std::string attr(const char* name, const std::string& value) { return std::string(" ") + name + "='" + xmlEscaped(value) + "'"; }
std::string attr(const char* name, int32_t value) { return attr(name, std::to_string(value)); }

}  // namespace

// The caller must hold mutex_. The inner text is inserted as it is, so it must already be
// well-formed XML.
std::string WorldServer::legacyUser(const Account& a, const std::string& inner) const {
    std::string xml = "<user" + attr("id", a.userId) + attr("money", a.zuzeRodi) + attr("estorePoints", 0) +
                      attr("familyScore", 0) + attr("petCareDailyBonus", 0) + attr("quest", 0) + ">";
    std::vector<Value> owned = a.pets;
    if (auto it = pets_.find(a.userName); it != pets_.end()) owned.insert(owned.end(), it->second.begin(), it->second.end());
    bool activeWritten = false;
    for (const auto& value : owned) {
        auto pet = value.asRefOf<pol::object::model::container::PPet>();
        if (!pet) continue;
        // At most one pet is written as the active element: the first one marked active. Further
        // pets marked active are listed like the others.
        bool active = pet->getActive() && !activeWritten;
        activeWritten = activeWritten || active;
        xml += std::string("<") + (active ? "pomarl" : "mypomarl") + attr("id", pet->getId()) +
               attr("class", pet->getDescriptorId()) + attr("name", pet->getName().value_or("")) +
               attr("health", pet->getHealth()) + attr("happiness", pet->getHappiness()) +
               attr("hunger", pet->getHunger()) + attr("backpackId", pet->getBackpackId()) + "/>";
    }
    for (int32_t id : a.friends) {
        Value peer = friendRecord(id);
        // The interface lets accounts and hosts be read the same way; an id with no record is
        // skipped.
        auto user = peer.asRefOf<utilities::pObjectLibrary::interfaces::amf::object::model::container::IPUser>();
        if (!user) continue;
        bool host = hosts_.count(id) != 0;
        xml += "<friend" + attr("id", id) + attr("name", user->getName().value_or("")) + attr("last_seen", 0) +
               attr("friend_group_DbId", 0) + attr("quest", 0) + attr("isNPC", host ? 1 : 0) + "/>";
    }
    return xml + inner + "</user>";
}

std::string WorldServer::handleRpc(const std::string& queryString) {
    std::lock_guard<std::mutex> lock(mutex_);
    RpcCall call;
    Account* member = nullptr;
    // Picks the longest token that starts the query. With tokens "ab" and "abc", the query "abc12"
    // belongs to "abc" and leaves "12"; without the length test the order of the accounts would
    // decide. Accounts with an empty token are passed over, as that would match any query.
    for (auto& [name, account] : accounts_)
        if (!account.token.empty() && queryString.rfind(account.token, 0) == 0 &&
            account.token.size() > call.token.size()) {
            call.token = account.token;
            member = &account;
        }
    std::string rest = queryString.substr(call.token.size());
    namespace enc = services::transportHTTPService::encrypt;
    // The text counts as enciphered when a key is set and it consists purely of lower-case hex
    // digits. One comma or bracket is enough to make it a plain call.
    call.enciphered = rpcKey_ && !rest.empty() && rest.find_first_not_of("0123456789abcdef") == std::string::npos;
    call.query = call.enciphered ? enc::EncryptionHandler(*rpcKey_, "").decrypt(rest) : rest;
    while (!call.query.empty() && call.query.back() == '\0') call.query.pop_back();
    // Drops the part up to the first comma: "5,Init()" becomes "Init()". With no comma, npos + 1
    // wraps to 0 and the whole text is kept. A call with several arguments therefore needs the
    // leading part, or its first inner comma would be taken for this one.
    std::string text = call.query.substr(std::min(call.query.size(), call.query.find(',') + 1));
    auto open = text.find('(');
    // Without an opening bracket the whole text is the name and there are no arguments.
    call.name = text.substr(0, open);
    if (open != std::string::npos) {
        // The arguments reach to the last closing bracket, or to the end of the text if there is
        // none.
        std::string inside = text.substr(open + 1, text.rfind(')') == std::string::npos ? std::string::npos
                                                                                         : text.rfind(')') - open - 1);
        // The test is <= so that an empty piece at the end counts: "a," gives "a" and "", and
        // "Init()" gives one empty argument. For "a,b" start goes 0, 2, 4 and the loop ends, as 4
        // is past the size of 3.
        for (size_t start = 0; start <= inside.size();) {
            size_t comma = std::min(inside.find(',', start), inside.size());
            call.args.push_back(inside.substr(start, comma - start));
            start = comma + 1;
        }
    }
    // Logged before the lookup, so calls with an unknown token or name show up in rpcCalls too.
    rpcCalls_.push_back(call);
    std::string xml;
    if (!member) {
        xml = "<error status='0' message='unknown token'/>";
    } else if (auto it = rpcMethods_.find(call.name); it != rpcMethods_.end()) {
        xml = it->second(*this, call, member);
    } else if (call.name == "Init") {
        xml = legacyUser(*member);
    } else {
        xml = "<error status='0' message='no such call'/>";
    }
    // The reply takes the form of the request: an enciphered call gets an enciphered answer, a
    // plain one gets URL-encoded XML.
    if (rpcKey_ && call.enciphered) return "a=" + enc::EncryptionHandler(*rpcKey_, "").encrypt(xml);
    return "a=" + platform::net::urlEncode(xml);
}

// Answers the first message of an AMF packet and ignores further ones. The lock is taken in
// separate stretches and released wherever the call may wait. The status stays as the caller set
// it unless the packet is bad or a script asks for a 500.
std::string WorldServer::handle(const std::string& body, const std::string& contentType, const std::string& query,
                                int& status) {
    auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    auto packet = platform::amf::decodePacket(bytes);
    // A packet that cannot be decoded, or has no message, is neither logged nor counted as
    // handled.
    if (!packet.ok() || packet.value.messages.empty()) {
        status = 400;
        return {};
    }
    const auto& message = packet.value.messages.front();
    Call call;
    call.method = message.targetUri;
    call.contentType = contentType;
    call.query = query;
    if (message.body.isArray())
        for (size_t i = 0; i < message.body.size(); ++i) call.args.push_back(message.body.at(i));
    if (!call.args.empty())
        if (auto s = call.args[0].asRefOf<PSession>())
            if (s->getProperty("id").isString()) call.sessionId = s->getProperty("id").asString();

    Behaviour b = Behaviour::Normal;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Logged before the behaviour is applied, so held and failing calls can be seen at once.
        calls_.push_back(call);
        // A queued behaviour is taken before the lasting one. An emptied queue stays in the map,
        // which is why it is tested for being empty as well.
        if (auto next = nextScripts_.find(call.method); next != nextScripts_.end() && !next->second.empty()) {
            b = next->second.front();
            next->second.erase(next->second.begin());
        } else if (auto it = scripts_.find(call.method); it != scripts_.end()) {
            b = it->second;
        }
    }
    // Counts the call on whichever return is taken, through its destructor. It is declared before
    // the final lock, so it is destroyed after it, and the count goes up once mutex_ is free and
    // the method's effects are in place.
    struct Handled {
        std::atomic<size_t>& n;
        ~Handled() { ++n; }
    } handled{handled_};
    // These two carry the method out first and then delay or lose the reply, so the server's state
    // has changed although the client does not know it yet.
    if (b == Behaviour::LateDone || b == Behaviour::DoneThen500) {
        std::string done;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            bool fault = false;
            Value reply = answer(call, fault);
            // Encoded under the lock and before the wait, so the bytes show the state at the time
            // of the work and not at the release.
            auto out = platform::amf::encodeReply(message.responseUri + (fault ? "/onStatus" : "/onResult"), reply);
            done.assign(out.begin(), out.end());
        }
        if (b == Behaviour::DoneThen500) {
            status = 500;
            return {};
        }
        http_->waitForRelease();
        return done;
    }
    // Late waits before the method runs, so it sees and changes the state as it is after the
    // release; LateDone above is the reverse.
    if (b == Behaviour::Late) http_->waitForRelease();
    std::lock_guard<std::mutex> lock(mutex_);

    const std::string& uri = message.responseUri;
    auto encode = [&](const std::string& suffix, const Value& v) {
        auto out = platform::amf::encodeReply(uri + suffix, v);
        return std::string(out.begin(), out.end());
    };
    // The cases that return here do not run the method, so accounts and sessions stay as they
    // were.
    switch (b) {
        case Behaviour::Http500:
            status = 500;
            return {};
        case Behaviour::Fault:
            return encode("/onStatus", Value::object({{"faultCode", "Server.Processing"}, {"faultString", "scripted fault"}}));
        case Behaviour::FaultShaped:
            // Carries the fields of a fault but is addressed as a result, so the client has to
            // tell it by its content.
            return encode("/onResult", Value::object({{"faultCode", "Server.Processing"}, {"faultString", "scripted"}}));
        case Behaviour::Sev1Error:
            return encode("/onResult", Value::object({{"error", errorRecord("SEV_1_ERROR", "scripted severity 1", 1)}}));
        case Behaviour::Garbage:
            return std::string("<html>not an envelope</html>");
        case Behaviour::Oversize:
            return std::string(oversizeBytes, 'x');
        case Behaviour::ErrorRecord: {
            auto reply = Value::object();
            // The session is echoed and the user added where there is one, so the refusal looks
            // like a reply of a living session.
            if (!call.args.empty()) reply.set("session", call.args[0]);
            if (const Account* a = accountOfSession(call.args.empty() ? Value() : call.args[0]))
                reply.set("user", userRecord(*a));
            reply.set("error", errorRecord("SEV_3_ERROR", "scripted refusal", 3));
            return encode("/onResult", reply);
        }
        // The remaining behaviours run the method and alter its reply afterwards, if at all.
        default:
            break;
    }
    bool fault = false;
    Value reply = answer(call, fault);
    // A fault goes out before the events are merged, so one-time events wait for the next reply
    // that succeeds.
    if (fault) return encode("/onStatus", reply);
    if (auto it = replyEvents_.find(call.method); it != replyEvents_.end() && reply.isObject()) {
        Value events = reply.asObject()->get("events");
        // Events the handler put in are kept and the extra ones follow; a reply without a list
        // gets a new one.
        if (!events.isArray()) events = Value::array();
        for (const auto& e : it->second) events.asArray()->push_back(e);
        reply.set("events", events);
    }
    // Comes after the lasting events, so one-time events stand last in the list, and they are
    // erased once they are in a reply.
    if (auto it = nextReplyEvents_.find(call.method); it != nextReplyEvents_.end() && reply.isObject()) {
        Value events = reply.asObject()->get("events");
        if (!events.isArray()) events = Value::array();
        for (const auto& e : it->second) events.asArray()->push_back(e);
        reply.set("events", events);
        nextReplyEvents_.erase(it);
    }
    // Leaves the session out of the reply only; on the server it stays live and the client may go
    // on using it.
    if (b == Behaviour::DropSession) reply.asObject()->remove("session");
    // The method has run and its result stays in the reply next to the error.
    if (b == Behaviour::Sev2Error) reply.set("error", errorRecord("SEV_2_ERROR", "scripted severity 2", 2));
    if (b == Behaviour::WrongContent) {
        // Sends a proper reply to a fixed address instead of the response address the client gave.
        auto out = platform::amf::encodeReply("/999999/onResult", reply);
        return std::string(out.begin(), out.end());
    }
    std::string encoded = encode("/onResult", reply);
    // Cuts the packet in half, rounding down: 101 bytes become 50. The method's effects remain.
    if (b == Behaviour::Truncated) encoded.resize(encoded.size() / 2);
    return encoded;
}

}  // namespace worldserver
