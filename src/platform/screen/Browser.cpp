/*
 * Checks that an address is plain http or https, then passes it to the installed opener or,
 * without one, to SDL_OpenURL.
 */
#include "platform/screen/Browser.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform::screen {

namespace {
std::function<void(const std::string&)>& opener() {
    static std::function<void(const std::string&)> f;
    return f;
}

bool isWebAddress(const std::string& url) {
    std::string lower = url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    // Control characters, spaces and DEL are refused anywhere in the address; bytes from 0x80 up
    // pass.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x21 || c == 0x7F; });
    return scheme && clean && url.size() > (lower.rfind("https://", 0) == 0 ? 8u : 7u);
}
}  // namespace

bool openUrlInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return false;
    if (opener()) {
        opener()(url);
        return true;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

void setBrowserOpener(std::function<void(const std::string&)> f) { opener() = std::move(f); }

}  // namespace platform::screen
