#include "support/worldServer/WorldServer.hpp"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/amf/Amf.hpp"
#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/reflect/Reflectable.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "utilities/pObjectLibrary/amf/object/PAction.hpp"
#include "utilities/pObjectLibrary/amf/object/PActionList.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/registry/PRegistry.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PError.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"

namespace worldserver {

using platform::base::Value;
using utilities::pObjectLibrary::amf::transportHttpService::PError;
using utilities::pObjectLibrary::amf::transportHttpService::PSession;

namespace {

Value errorRecord(const std::string& severity, const std::string& message, int32_t code) {
    auto e = std::make_shared<PError>();
    e->setProperty("severity", Value(severity));
    e->setProperty("message", Value(message));
    e->setProperty("code", Value(code));
    return Value(std::static_pointer_cast<platform::base::Object>(e));
}


}  // namespace

void WorldServer::registerAliases() {
    auto& registry = platform::amf::ClassAliasRegistry::instance();
    if (!registry.classFor("PSession")) registry.registerClassAlias<PSession>("PSession");
    if (!registry.classFor("PError")) registry.registerClassAlias<PError>("PError");
    // The client registry's request record.
    if (!registry.classFor("PRegistry"))
        registry.registerClassAlias<utilities::pObjectLibrary::amf::registry::PRegistry>("PRegistry");
}

WorldServer::WorldServer() : http_(std::make_unique<testsupport::LoopbackHttpServer>()) {
    registerAliases();
    http_->tcpNoDelay();
    // The API root is also the client's reachability probe (a HEAD request):
    // it answers, so a client pointed here counts the network as there.
    http_->get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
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
    http_->post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        timespec t0{}, t1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
        int status = 200;
        std::string query;
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        std::string body = handle(req.body, req.get_header_value("Content-Type"), query, status);
        res.status = status;
        res.set_content(body, "application/x-amf");
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
        handlerCpuNs_ += (t1.tv_sec - t0.tv_sec) * 1000000000LL + (t1.tv_nsec - t0.tv_nsec);
    });
}

WorldServer::~WorldServer() { stop(); }

std::string WorldServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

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

void WorldServer::addReplyEvents(const std::string& method, std::vector<Value> events) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& list = replyEvents_[method];
    list.insert(list.end(), events.begin(), events.end());
}

void WorldServer::release() { http_->release(); }

void WorldServer::addAccount(Account a) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string name = a.userName;
    accounts_[name] = std::move(a);
}

void WorldServer::setPets(const std::string& userName, std::vector<Value> pets) {
    std::lock_guard<std::mutex> lock(mutex_);
    pets_[userName] = std::move(pets);
}

void WorldServer::setPetActions(std::vector<std::string> names) {
    std::lock_guard<std::mutex> lock(mutex_);
    petActions_ = std::move(names);
}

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

std::vector<std::string> WorldServer::methods() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> m;
    for (const auto& c : calls_) m.push_back(c.method);
    return m;
}

int32_t WorldServer::zuzeRodiOf(const std::string& userName) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = accounts_.find(userName);
    return it == accounts_.end() ? 0 : it->second.zuzeRodi;
}

void WorldServer::addRoom(Value roomEntry, bool own) {
    auto entry = roomEntry.asRefOf<utilities::pObjectLibrary::amf::object::PContainerEntry>();
    auto room = entry ? platform::base::objectPointerCast<utilities::pObjectLibrary::amf::object::model::container::PRoom>(
                            entry->getEntry())
                      : nullptr;
    if (!room) throw std::invalid_argument("world server: a room entry holds a room record");
    std::lock_guard<std::mutex> lock(mutex_);
    rooms_[room->getId()] = Room{std::move(roomEntry), own};
}

void WorldServer::setCurrentRoom(int32_t roomId) {
    std::lock_guard<std::mutex> lock(mutex_);
    currentRoomId_ = roomId;
}

size_t WorldServer::liveSessions() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessions_.size();
}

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

// The answer of a method, as (reply body, fault). Runs under the lock.
Value WorldServer::answer(const Call& call, bool& fault) {
    fault = false;
    const auto& a = call.args;
    auto reply = Value::object();
    auto arg = [&](size_t i) { return i < a.size() ? a[i] : Value(); };
    auto sessionCall = [&]() -> const Account* {
        const Account* acc = accountOfSession(arg(0));
        if (!acc) reply.set("error", errorRecord("SEV_1_ERROR", "Your session has ended.", 401));
        return acc;
    };

    const std::string& m = call.method;
    if (m == "AccountService.login" || m == "AccountService.desktopAMFLogin") {
        bool byToken = m == "AccountService.desktopAMFLogin";
        auto it = arg(0).isString() ? accounts_.find(arg(0).asString()) : accounts_.end();
        bool ok = it != accounts_.end() && arg(1).isString() &&
                  arg(1).asString() == (byToken ? it->second.token : it->second.password);
        if (ok) {
            reply.set("session", newSession(it->second));
            reply.set("result", Value::object({{"status", true}}));
            reply.set("user", Value::object({{"id", it->second.userId}, {"name", it->second.userName},
                                             {"zuzeRodi", it->second.zuzeRodi}}));
        } else {
            reply.set("result", Value::object({{"status", false}}));
        }
        return reply;
    }
    if (m == "RegistryService.getClientRegistry") {
        // The client registry as the world server sends it: a tree read by
        // dotted keys ("service.ads.url").
        reply.set("result",
                  Value::object({{"service", Value::object({{"api", Value::object({{"url", url() + "/"}})},
                                                            {"ads", Value::object({{"url", url() + "/dyk"}})}})},
                                 {"settings", Value::object({{"isCE", "1"}})}}));
        return reply;
    }
    if (m == "AccountService.load" || m == "AccountService.logout" || m == "VozizidOruService.load" ||
        m == "VozizidOruService.sync" || m == "VozizidOruService.unload" || m == "UserService.awardZuzerodi" ||
        m == "LoggingService.submit") {
        const Account* acc = sessionCall();
        if (!acc) return reply;
        if (m == "AccountService.logout") {
            Value id = arg(0).asRefOf<PSession>()->getProperty("id");
            sessions_.erase(id.asString());
            reply.set("result", Value::object({{"status", true}}));
            return reply;
        }
        reply.set("session", arg(0));
        if (m == "AccountService.load") {
            reply.set("user", Value::object({{"id", acc->userId}, {"name", acc->userName}, {"zuzeRodi", acc->zuzeRodi}}));
            reply.set("result", Value::array());
            reply.set("events", Value::array());
        } else if (m == "LoggingService.submit") {
            reply.set("result", Value::object({{"status", true}}));
        } else if (m == "UserService.awardZuzerodi") {
            int32_t amount = arg(1).toInt32();
            auto& account = accounts_[acc->userName];
            account.zuzeRodi += amount;
            reply.set("result", Value::object({{"status", true}, {"zuzeRodi", account.zuzeRodi}}));
        } else {
            // The game state comes back; an unload credits its ZuzeRodi.
            if (m == "VozizidOruService.unload") {
                Value state = arg(1);
                Value earned;
                if (auto r = state.asRefOf<platform::reflect::Reflectable>()) earned = r->getProperty("zuzeRodi");
                else if (state.isObject()) earned = state.asObject()->get("zuzeRodi");
                accounts_[acc->userName].zuzeRodi += earned.toInt32();
            }
            reply.set("result", arg(1));
        }
        return reply;
    }
    if (m == "PetService.getActions" || m == "ModelService.sync" || m == "PetService.getPets") {
        const Account* acc = sessionCall();
        if (!acc) return reply;
        reply.set("session", arg(0));
        namespace po = utilities::pObjectLibrary::amf::object;
        if (m == "PetService.getActions") {
            // The member's actions, each named by its animation.
            auto list = std::make_shared<po::PActionList>();
            auto contents = std::make_shared<platform::base::Array>();
            for (const auto& name : petActions_) {
                auto action = std::make_shared<po::PAction>();
                action->setName(name);
                contents->push_back(Value(action));
            }
            list->setContents(contents);
            reply.set("result", Value(list));
        } else if (m == "ModelService.sync") {
            reply.set("result", Value(true));
        } else {
            // One page of the member's pets, in the user's contents.
            int32_t size = std::max(1, arg(1).toInt32());
            int32_t index = std::max(0, arg(2).toInt32());
            const auto& owned = pets_[acc->userName];
            int32_t total = static_cast<int32_t>(owned.size());
            int32_t pages = (total + size - 1) / size;
            auto user = std::make_shared<po::model::container::PUser>();
            user->setId(acc->userId);
            user->setName(acc->userName);
            user->setMoney(acc->zuzeRodi);
            auto contents = std::make_shared<platform::base::Array>();
            for (int32_t i = index * size; i < std::min(total, (index + 1) * size); ++i) {
                auto entry = std::make_shared<po::PContainerEntry>();
                entry->setEntry(owned[i].asRefOf<utilities::pObjectLibrary::interfaces::amf::object::IPModel>());
                contents->push_back(Value(entry));
            }
            user->setContents(contents);
            reply.set("user", Value(user));
            reply.set("result", Value::object({{"isLastPage", index + 1 >= pages}, {"numPages", pages}}));
        }
        return reply;
    }
    if (m == "RoomService.load") {
        const Account* acc = sessionCall();
        if (!acc) return reply;
        reply.set("session", arg(0));
        int32_t roomId = currentRoomId_;
        if (auto asked = arg(1).asRefOf<utilities::pObjectLibrary::amf::object::model::container::PRoom>())
            roomId = asked->getId();
        auto it = rooms_.find(roomId);
        if (it == rooms_.end()) {
            reply.set("error", errorRecord("SEV_4_ERROR", "No such room: " + std::to_string(roomId), 404));
            return reply;
        }
        if (it->second.own) {
            auto user = std::make_shared<utilities::pObjectLibrary::amf::object::model::container::PUser>();
            user->setId(acc->userId);
            user->setName(acc->userName);
            user->setContents(std::make_shared<platform::base::Array>(platform::base::Array{it->second.entry}));
            reply.set("user", Value(std::static_pointer_cast<platform::base::Object>(user)));
        } else {
            reply.set("result", it->second.entry);
        }
        reply.set("events", Value::array());
        return reply;
    }
    fault = true;
    return Value::object({{"faultCode", "Server.ResourceNotFound"}, {"faultString", "No such method: " + m}});
}

std::string WorldServer::handle(const std::string& body, const std::string& contentType, const std::string& query,
                                int& status) {
    auto bytes = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size());
    auto packet = platform::amf::decodePacket(bytes);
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
        calls_.push_back(call);
        if (auto it = scripts_.find(call.method); it != scripts_.end()) b = it->second;
    }
    if (b == Behaviour::Late) http_->waitForRelease(20000);
    std::lock_guard<std::mutex> lock(mutex_);

    const std::string& uri = message.responseUri;
    auto encode = [&](const std::string& suffix, const Value& v) {
        auto out = platform::amf::encodeReply(uri + suffix, v);
        return std::string(out.begin(), out.end());
    };
    switch (b) {
        case Behaviour::Http500:
            status = 500;
            return {};
        case Behaviour::Fault:
            return encode("/onStatus", Value::object({{"faultCode", "Server.Processing"}, {"faultString", "scripted fault"}}));
        case Behaviour::FaultShaped:
            return encode("/onResult", Value::object({{"faultCode", "Server.Processing"}, {"faultString", "scripted"}}));
        case Behaviour::Sev1Error:
            return encode("/onResult", Value::object({{"error", errorRecord("SEV_1_ERROR", "scripted severity 1", 1)}}));
        case Behaviour::Garbage:
            return std::string("<html>not an envelope</html>");
        case Behaviour::Oversize:
            return std::string(oversizeBytes, 'x');
        default:
            break;
    }
    bool fault = false;
    Value reply = answer(call, fault);
    if (fault) return encode("/onStatus", reply);
    if (auto it = replyEvents_.find(call.method); it != replyEvents_.end() && reply.isObject()) {
        Value events = reply.asObject()->get("events");
        if (!events.isArray()) events = Value::array();
        for (const auto& e : it->second) events.asArray()->push_back(e);
        reply.set("events", events);
    }
    if (b == Behaviour::DropSession) reply.asObject()->remove("session");
    if (b == Behaviour::Sev2Error) reply.set("error", errorRecord("SEV_2_ERROR", "scripted severity 2", 2));
    if (b == Behaviour::WrongContent) {
        auto out = platform::amf::encodeReply("/999999/onResult", reply);
        return std::string(out.begin(), out.end());
    }
    std::string encoded = encode("/onResult", reply);
    if (b == Behaviour::Truncated) encoded.resize(encoded.size() / 2);
    return encoded;
}

}  // namespace worldserver
