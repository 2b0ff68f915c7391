/*
 * Wraps dlopen and dlsym so that a failure comes back as a Result carrying dlerror's text instead
 * of a bare null, and runs a list of library loads on one background thread held in a
 * function-local static.
 */
#include "platform/lib/SharedLibrary.hpp"

#include <dlfcn.h>

#include <cstdlib>

#include <mutex>
#include <system_error>
#include <thread>

namespace platform::lib {

namespace {

std::string lastError() {
    // dlerror clears its message as it returns it, so it is called just once.
    const char* e = dlerror();
    return e ? e : "no reason given";
}

// The preload thread, joined when the process's statics go.
struct Preloader {
    std::mutex mutex;
    std::thread thread;
    ~Preloader() {
        if (thread.joinable()) thread.join();
    }
};

}  // namespace

base::Result<SharedLibrary> SharedLibrary::open(const std::string& soname) {
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return base::Failure{"cannot load " + soname + ": " + lastError()};
    return SharedLibrary(handle, soname);
}

base::Result<SharedLibrary> SharedLibrary::open(const char* soname, const char* environment) {
    const char* named = environment ? secure_getenv(environment) : nullptr;
    return open(std::string(named && *named ? named : soname));
}

base::Result<void*> SharedLibrary::symbol(const char* symbolName) const {
    dlerror();  // clears an earlier error
    void* address = dlsym(handle_, symbolName);
    // A null address counts as missing even when dlerror has no message; the reason then ends
    // after the symbol name.
    if (!address) {
        const char* e = dlerror();
        return base::Failure{name_ + " has no symbol " + symbolName + (e ? std::string(": ") + e : std::string())};
    }
    return address;
}

void preloadInBackground(std::vector<void (*)()> loads) {
    static Preloader preloader;
    std::lock_guard lock(preloader.mutex);
    // An empty list does not use up the one start. A finished thread stays joinable until joined,
    // so later calls still return here.
    if (preloader.thread.joinable() || loads.empty()) return;
    try {
        preloader.thread = std::thread([loads = std::move(loads)] {
            for (auto* load : loads) load();
        });
    } catch (const std::system_error&) {
        // No thread: each library loads on its first use instead.
    }
}

}  // namespace platform::lib
