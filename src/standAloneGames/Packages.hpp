#pragma once
#include <string>

namespace standAloneGames {

// Where the world's servers are when the defaults of the build are not
// wanted (a local world server): empty texts keep the build's values.
struct ServerAddresses {
    std::string apiUrl;
    std::string assetsUrl;
};

// Registers every package's classes, accessor slots and record aliases,
// the settings record (with the given server addresses, when any), and
// seals the class registry: nothing registers later.
void registerPackages(const ServerAddresses& servers = {});

// Starts loading the libraries the program opens at run time on a
// background thread, in the order the start-up first needs them: libcurl
// (the HTTP client's worker, made as the bootstrap starts), then SDL2_mixer
// (the first sound library installed). Called first thing in main.
void preloadLibraries();

}  // namespace standAloneGames
