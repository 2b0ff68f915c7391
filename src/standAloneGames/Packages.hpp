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

// Starts loading the libraries the program opens at run time (SDL2_mixer,
// then libcurl: the order the start-up first needs them) on a background
// thread, so that the loop finds them loaded. Called first thing in main.
void preloadLibraries();

}  // namespace standAloneGames
