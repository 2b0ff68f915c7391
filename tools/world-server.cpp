// Runs the loopback world server on its own, for end-to-end runs of the app:
//   world-server [port] [user:password[:token]]...
// Listens on 127.0.0.1 only; stops on Ctrl-C. The members are each other's
// friends ("pebble", password "pebble", joins when not named); the ad server
// hands out one did-you-know ad.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/RoomRecords.hpp"
#include "support/worldServer/WorldServer.hpp"
#include "utilities/pObjectLibrary/amf/game/gameStates/PVozizidOruState.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"

namespace {
volatile std::sig_atomic_t stopRequested = 0;

// Every member has a pet at home (for the world client's places).
std::vector<platform::base::Value> aPet(int32_t id) {
    auto pet = std::make_shared<utilities::pObjectLibrary::amf::object::model::container::PPet>();
    pet->setId(id);
    pet->setDescriptorId(40);
    pet->setName("Pip");
    pet->setActive(true);
    pet->setHealth(80);
    pet->setHappiness(80);
    pet->setHunger(20);
    return {platform::base::Value(std::static_pointer_cast<platform::base::Object>(pet))};
}
void onSignal(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = argc > 1 ? std::atoi(argv[1]) : 0;
    worldserver::WorldServer server;
    int id = 1;
    std::vector<worldserver::WorldServer::Account> members;
    for (int i = 2; i < argc; ++i) {
        std::string spec = argv[i];
        auto a = spec.find(':');
        if (a == std::string::npos) {
            std::fprintf(stderr, "world-server: accounts are user:password[:token]\n");
            return 2;
        }
        auto b = spec.find(':', a + 1);
        std::string token = b == std::string::npos ? std::string() : spec.substr(b + 1);
        members.push_back({.userId = id++,
                           .userName = spec.substr(0, a),
                           .password = spec.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1),
                           .token = token,
                           .pets = aPet(100 + id),
                           .contents = {}});
    }
    auto named = [&](const char* name) {
        return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.userName == name; });
    };
    if (members.empty()) {
        members.push_back({.userId = id, .userName = "tumlet", .password = "tumlet", .token = "tumlet-token",
                           .pets = aPet(100 + id), .contents = {}});
        ++id;
    }
    // Someone to be friends with.
    if (!named("pebble"))
        members.push_back({.userId = id, .userName = "pebble", .password = "pebble", .token = "pebble-token",
                           .pets = aPet(100 + id), .contents = {}});
    // The members are each other's friends.
    for (auto& m : members) {
        for (const auto& other : members)
            if (other.userId != m.userId) m.friends.push_back(other.userId);
        server.addAccount(m);
    }
    // The members' room, with two things in it.
    server.addRoom(platform::base::Value(testsupport::rooms::memberRoom()), true);
    server.setCurrentRoom(70);
    // The lab game in the world: 20 points a ZuzeRodi.
    server.on("VozizidOruService.load",
              worldserver::WorldServer::withSession([](worldserver::WorldServer&, const worldserver::WorldServer::Call&,
                                                       worldserver::WorldServer::Account&, platform::base::Value& reply) {
                  auto state = std::make_shared<utilities::pObjectLibrary::amf::game::gameStates::PVozizidOruState>();
                  state->setZuzeRodiRatio(20);
                  reply.set("result", platform::base::Value(std::static_pointer_cast<platform::base::Object>(state)));
              }));
    try {
        server.start(port);
        server.serveDidYouKnowAd();  // the arcade's did-you-know panel
    } catch (const std::exception& e) {
        std::fprintf(stderr, "world-server: %s\n", e.what());
        return 1;
    }
    std::printf("world-server: %s\n", server.url().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopRequested) {
        struct timespec ts{0, 100 * 1000 * 1000};
        nanosleep(&ts, nullptr);
    }
    server.stop();
    std::printf("world-server: %zu calls served\n", server.callCount());
    return 0;
}
