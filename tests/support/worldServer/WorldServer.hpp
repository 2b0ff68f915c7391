#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"

namespace testsupport {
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
    };
    struct Call {
        std::string method;
        std::vector<platform::base::Value> args;  // decoded, session included
        std::optional<std::string> sessionId;      // when the first argument is a session record
        std::string contentType;
        std::string query;                         // "v=<version>"
    };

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
    void release();  // lets held answers go
    // Server event records added to the "events" of every answer of that
    // method (records travel typed under their aliases).
    void addReplyEvents(const std::string& method, std::vector<platform::base::Value> events);

    std::vector<Call> calls() const;
    size_t callCount() const;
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

    size_t oversizeBytes = 17 * 1024 * 1024;
    // CPU time spent in the server's request handlers (benchmarks).
    double handlerCpuSeconds() const { return handlerCpuNs_.load() / 1e9; }

    // Makes sure the transport records travel typed (the object library
    // does this in the app).
    static void registerAliases();

private:
    std::string handle(const std::string& body, const std::string& contentType, const std::string& query, int& status);
    platform::base::Value answer(const Call& call, bool& fault);
    platform::base::Value newSession(const Account& a);
    const Account* accountOfSession(const platform::base::Value& session) const;

    std::unique_ptr<testsupport::LoopbackHttpServer> http_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::map<std::string, Account> accounts_;       // by user name
    std::map<std::string, std::string> sessions_;   // session id -> user name
    std::map<std::string, Behaviour> scripts_;
    std::map<std::string, std::vector<platform::base::Value>> replyEvents_;
    struct Room {
        platform::base::Value entry;
        bool own = false;
    };
    std::map<int32_t, Room> rooms_;  // by room id
    int32_t currentRoomId_ = 0;
    std::vector<Call> calls_;
    std::vector<std::string> petActions_ = {"dance", "beg", "wave"};
    std::map<std::string, std::vector<platform::base::Value>> pets_;  // by user name
    int sessionCounter_ = 0;
    std::atomic<long long> handlerCpuNs_{0};
};

}  // namespace worldserver
