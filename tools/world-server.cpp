// Runs the loopback world server on its own, for end-to-end runs of the app:
//   world-server [port] [user:password[:token]]...
// Listens on 127.0.0.1 only; stops on Ctrl-C.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/worldServer/WorldServer.hpp"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = argc > 1 ? std::atoi(argv[1]) : 0;
    worldserver::WorldServer server;
    int id = 1;
    for (int i = 2; i < argc; ++i) {
        std::string spec = argv[i];
        auto a = spec.find(':');
        if (a == std::string::npos) {
            std::fprintf(stderr, "world-server: accounts are user:password[:token]\n");
            return 2;
        }
        auto b = spec.find(':', a + 1);
        std::string token = b == std::string::npos ? std::string() : spec.substr(b + 1);
        server.addAccount({.userId = id++,
                           .userName = spec.substr(0, a),
                           .password = spec.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1),
                           .token = token,
                           .pets = {},
                           .contents = {}});
    }
    if (argc <= 2)
        server.addAccount({.userId = id, .userName = "tumlet", .password = "tumlet", .token = "tumlet-token",
                           .pets = {}, .contents = {}});
    try {
        server.start(port);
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
