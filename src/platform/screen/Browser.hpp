#pragma once
#include <functional>
#include <string>

namespace platform::screen {

// Opens a page in the system browser, without a shell. Only http and https
// addresses are taken; anything else is refused (false).
bool openUrlInBrowser(const std::string& url);

// Tests and tools replace the browser: the opener receives each accepted
// address instead (null: the system browser again).
void setBrowserOpener(std::function<void(const std::string&)> opener);

}  // namespace platform::screen
