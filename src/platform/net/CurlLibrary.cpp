/*
 * Fills a table of libcurl function pointers by symbol name, giving up at the first name that
 * cannot be resolved.
 */
#include "platform/net/CurlLibrary.hpp"

#include "platform/lib/SharedLibrary.hpp"

namespace platform::net {

namespace {

void resolve(const lib::SharedLibrary& library, CurlFunctions& table, std::string& error) {
#define TUMLET_CURL_RESOLVE(name) \
    if (!library.resolve(table.name, "curl_" #name, error)) return;
    TUMLET_CURL_FUNCTIONS(TUMLET_CURL_RESOLVE)
#undef TUMLET_CURL_RESOLVE
}

// Constant-initialised, so that code running during static initialisation elsewhere finds it
// ready.
constinit lib::LibraryFunctions<CurlFunctions> curlLibrary(kCurlLibrary, "TUMLET_CURL_LIBRARY", &resolve);

}  // namespace

const CurlFunctions* curlFunctions() { return curlLibrary.get(); }

const std::string& curlLoadError() { return curlLibrary.error(); }

}  // namespace platform::net
