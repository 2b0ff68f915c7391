#pragma once
// The libcurl functions HttpClient calls, resolved at run time: the program
// does not link libcurl (its load and its dependencies cost start-up time
// before main), it opens it on first use or from the start-up preload.
#include <curl/curl.h>

#include <string>

namespace platform::net {

// Each entry is a function curl_<name>, typed by curl.h's declaration.
#define TUMLET_CURL_FUNCTIONS(X)                                                                               \
    X(global_init) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_strerror) X(easy_cleanup) X(slist_append) \
    X(slist_free_all) X(multi_init) X(multi_setopt) X(multi_add_handle) X(multi_remove_handle)                  \
    X(multi_perform) X(multi_info_read) X(multi_poll) X(multi_wakeup) X(multi_cleanup) X(url) X(url_set)       \
    X(url_get) X(url_cleanup) X(free)

struct CurlFunctions {
#define TUMLET_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    TUMLET_CURL_FUNCTIONS(TUMLET_CURL_MEMBER)
#undef TUMLET_CURL_MEMBER
};

// The library's soname; the environment variable TUMLET_CURL_LIBRARY names
// another (read once, at the load).
inline constexpr const char* kCurlLibrary = "libcurl.so.4";

// Loads the library once (a caller that comes while another loads it waits
// for that load): its functions, or null when it could not be loaded or
// lacks one of them, with the reason in curlLoadError().
const CurlFunctions* curlFunctions();
// Why the library could not be loaded (names the library); "" when it was.
const std::string& curlLoadError();

}  // namespace platform::net
