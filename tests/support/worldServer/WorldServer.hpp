#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace testsupport {
class AdRoutes;
class LoopbackHttpServer;
}

namespace worldserver {

// How the server answers one remote method (set per method by a test).
enum class Behaviour {
    Normal,       // the method's own answer
    Late,         // held until release() (or stop()), then the own answer
    Fault,        // an "/onStatus" fault
    Http500,      // HTTP status 500 with an empty body
    DropSession,  // the own answer without its session
    Sev1Error,    // a reply whose error record has severity "SEV_1_ERROR"
    Sev2Error,    // the own answer plus an error record of severity "SEV_2_ERROR"
    FaultShaped,  // an "/onResult" whose body has the shape of a fault
    Garbage,      // bytes that are no AMF envelope
    Truncated,    // the own answer cut short
    WrongContent, // a well-formed envelope answering another call
    Oversize,     // a reply body of `oversizeBytes` bytes
    ErrorRecord,  // a reply with an error record of severity "SEV_3_ERROR" (and the user), the call not carried out
    LateDone,     // the call carried out at once, its answer held until release() (or stop())
    DoneThen500,  // the call carried out, then HTTP status 500: the answer is lost
};

// A world server on 127.0.0.1 that speaks the AMF gateway's envelope through
// our codec. It serves the log-in, account, registry and game calls from a
// small account store and records every call. Each instance listens on an
// ephemeral port of its own, from start() to stop().
class WorldServer {
public:
    struct Account {
        int32_t userId;
        std::string userName;
        std::string password;
        std::string token;
        int32_t zuzeRodi = 0;
        int32_t tier = 0;
        int32_t worldId = 1;
        // The member's pets (PPet records) for the user record's contents
        // and "PetService.getPets"; the rest of the contents (views, maps).
        std::vector<platform::base::Value> pets = {};
        std::vector<platform::base::Value> contents = {};
        // The member's friends by id: other accounts and hosts.
        std::vector<int32_t> friends = {};
        // The configuration's start date and ad fields.
        std::optional<std::string> accountStartDate = std::string("2020-01-01");
        std::optional<std::string> adConfig = std::nullopt;
        bool adOptedOut = false;
        bool adMobileEnabled = false;
        int32_t adMobileFrequency = 0;
    };
    // A legacy RPC call as the server read it.
    struct RpcCall {
        std::string token;     // the token the query began with
        bool enciphered;       // the rest was ciphertext
        std::string query;     // "<sequence>,<call text>", deciphered
        std::string name;      // "Init" of "Init(7,12)"
        std::vector<std::string> args;
    };
    // The XML answer of a legacy call, given the member of the call's token
    // (null for a token no account has). Runs under the server's lock.
    using RpcHandler = std::function<std::string(WorldServer& server, const RpcCall& call, Account* member)>;
    struct Call {
        std::string method;
        std::vector<platform::base::Value> args;  // decoded, session included
        std::optional<std::string> sessionId;      // when the first argument is a session record
        std::string contentType;
        std::string query;                         // "v=<version>"
    };
    // A method's own answer, run under the server's lock: the call, its
    // member (null for a call without a valid session) and the reply to fill
    // (session, result, user, events, error). Answers false for "no such
    // method" (a fault).
    using MethodHandler = std::function<bool(WorldServer& server, const Call& call, Account* member,
                                             platform::base::Value& reply)>;

    WorldServer();
    ~WorldServer();
    WorldServer(const WorldServer&) = delete;
    WorldServer& operator=(const WorldServer&) = delete;

    // Returns the port; the gateway address is url().
    int start(int port = 0);
    void stop();
    int port() const { return port_; }
    std::string url() const;  // "http://127.0.0.1:<port>"

    void addAccount(Account a);
    // Replaces an account's pets (PPet records; "PetService.getPets" pages them).
    void setPets(const std::string& userName, std::vector<platform::base::Value> pets);
    // The animation names "PetService.getActions" answers with, in order.
    void setPetActions(std::vector<std::string> names);
    void script(const std::string& method, Behaviour b);
    // Behaviours for the method's next calls, one per call; then script().
    void scriptNext(const std::string& method, std::vector<Behaviour> behaviours);
    // The method's own answers again, for every call.
    void unscript(const std::string& method);
    void release();  // lets held answers go
    // Calls held now (Late, LateDone), waiting for release().
    size_t heldCount() const;
    void hold();     // after a release(), holds the next late answers again
    // Adds or replaces the answer of a method (what the server does for it).
    void on(const std::string& method, MethodHandler handler);
    // The catalogue served at GET /catalogue.json (a JSON text); the shipped
    // catalogue when none is set.
    void setCatalogue(std::string json);
    size_t catalogueRequests() const { return catalogueRequests_.load(); }
    // Holds the catalogue's answers until release() (or stop()).
    void holdCatalogue(bool on = true) { catalogueHeld_ = on; }
    // Server event records added to the "events" of every answer of that
    // method (records travel typed under their aliases).
    void addReplyEvents(const std::string& method, std::vector<platform::base::Value> events);

    // Server event records added to the "events" of the next answer of
    // that method only.
    void pushNextReplyEvents(const std::string& method, std::vector<platform::base::Value> events);
    // The network switch: while unreachable the server listens no more, so
    // every connection is refused (a call never reaches it); reachable again
    // on the same port.
    void setReachable(bool reachable);
    bool reachable() const;
    // A method's answer for a member with a valid session (the session goes
    // back in the reply); a call without one gets a severity-1 error record.
    using SessionBody = std::function<void(WorldServer&, const Call&, Account&, platform::base::Value&)>;
    static MethodHandler withSession(SessionBody body);

    std::vector<Call> calls() const;
    size_t callCount() const;
    // Calls whose answer has been written (or whose connection was dropped).
    size_t handledCount() const { return handled_.load(); }
    size_t callsOf(const std::string& method) const;
    std::vector<Call> callsTo(const std::string& method) const;
    std::vector<std::string> methods() const;
    // Rooms of "RoomService.load": a room entry (a container entry whose
    // entry is a room record) by its room's id, replacing one of that id.
    // A load with no room answers the current room. An own room travels in
    // the reply's user contents, another as the call's result; a room that
    // is not stored is answered with an error record. Entries are encoded
    // on the server's thread: a test does not change one after adding it.
    void addRoom(platform::base::Value roomEntry, bool own = false);
    void setCurrentRoom(int32_t roomId);

    // The account's ZuzeRodi (an unload of a game state credits its zuzeRodi).
    int32_t zuzeRodiOf(const std::string& userName) const;
    // Sessions handed out and still valid.
    size_t liveSessions() const;

    // The ad server's routes under "/ads/" (configuration, did-you-know
    // answer, pictures, impressions) on the same port.
    testsupport::AdRoutes& ads() { return *ads_; }
    // The ad server hands out one did-you-know ad: a banner picture of ours
    // at /ads/img/dyk.png, its click parameters ("lab", "zuzerodi") and an
    // impression address, all on this port. Call after start().
    void serveDidYouKnowAd();

    size_t oversizeBytes = 17 * 1024 * 1024;
    // CPU time spent in the server's request handlers (benchmarks).
    double handlerCpuSeconds() const { return handlerCpuNs_.load() / 1e9; }

    // Makes sure the transport records travel typed (the object library
    // does this in the app).
    static void registerAliases();

    // The member's user record (PUser) as the server sends it: id, world,
    // name, money (the account's ZuzeRodi), tier, with the pets and the
    // other contents as container entries when `withContents`.
    platform::base::Value userRecord(const Account& a, bool withContents = false) const;
    // The member's configuration (PConfig) of an account load.
    static platform::base::Value configRecord(const Account& a);
    static platform::base::Value errorRecord(const std::string& severity, const std::string& message, int32_t code);

    // A host (a non-player character) that members can befriend; the
    // world's own hosts are there from the start.
    void addHost(int32_t id, std::string name);
    // The record of a member's friend: a PUser, or a PNPC for a host; null
    // for an id nobody has.
    platform::base::Value friendRecord(int32_t id) const;
    std::vector<int32_t> friendsOf(const std::string& userName) const;

    // Legacy RPC at "<url>/index.php": the form variable QUERY_STRING holds
    // an account's token and then "<sequence>,<call text>", enciphered with
    // the key (in clear without one); the answer is "a=" and the XML,
    // enciphered the same way. "Init" answers the member's legacy user node;
    // onRpc adds or replaces a call.
    void setRpcKey(std::optional<std::string> key);
    void onRpc(const std::string& name, RpcHandler handler);
    std::vector<RpcCall> rpcCalls() const;
    // The member's legacy user node: the account's numbers, the first active
    // pet as "pomarl", the others as "mypomarl", the friends as "friend";
    // `inner` goes before the end tag.
    std::string legacyUser(const Account& a, const std::string& inner = "") const;
private:
    std::string handle(const std::string& body, const std::string& contentType, const std::string& query, int& status);
    std::string handleRpc(const std::string& queryString);
    platform::base::Value answer(const Call& call, bool& fault);
    void installMethods();
    Account* accountOfSessionMutable(const platform::base::Value& session);
    platform::base::Value newSession(const Account& a);
    const Account* accountOfSession(const platform::base::Value& session) const;

    std::unique_ptr<testsupport::LoopbackHttpServer> http_;
    std::unique_ptr<testsupport::AdRoutes> ads_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::map<std::string, Account> accounts_;       // by user name
    std::map<std::string, std::string> sessions_;   // session id -> user name
    std::map<std::string, Behaviour> scripts_;
    std::map<std::string, std::vector<Behaviour>> nextScripts_;
    std::map<std::string, MethodHandler> methods_;
    std::string catalogue_;
    std::atomic<size_t> catalogueRequests_{0};
    std::atomic<bool> catalogueHeld_{false};
    std::atomic<size_t> handled_{0};
    std::map<std::string, std::vector<platform::base::Value>> replyEvents_;
    std::map<std::string, std::vector<platform::base::Value>> nextReplyEvents_;
    struct Room {
        platform::base::Value entry;
        bool own = false;
    };
    std::map<int32_t, Room> rooms_;  // by room id
    std::map<int32_t, std::string> hosts_;  // host id -> name
    std::map<std::string, RpcHandler> rpcMethods_;
    std::vector<RpcCall> rpcCalls_;
    std::optional<std::string> rpcKey_;
    int32_t currentRoomId_ = 0;
    std::vector<Call> calls_;
    std::vector<std::string> petActions_ = {"dance", "beg", "wave"};
    std::map<std::string, std::vector<platform::base::Value>> pets_;  // by user name
    int sessionCounter_ = 0;
    std::atomic<long long> handlerCpuNs_{0};
};

}  // namespace worldserver
