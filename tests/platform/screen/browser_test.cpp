// The browser opener takes web addresses only, and hands each one that it
// takes to the installed opener exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/Browser.hpp"

using platform::screen::openUrlInBrowser;
using platform::screen::setBrowserOpener;

TEST(Browser, OnlyWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    // The opener holds a reference to the local list, so it must be uninstalled before the test
    // returns.
    setBrowserOpener([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        // The scheme matches in either case, but something must follow the slashes, and a space or
        // control character anywhere, even in front, refuses the address.
        bool taken;
    } cases[] = {
        {"https://apps.example.invalid/app/id0", true},
        {"HTTP://Example.invalid/page?a=1&b=2", true},
        {"https://", false},
        {"http://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.invalid", false},
        {"ftp://example.invalid/", false},
        {" https://example.invalid/", false},
        {"https://example.invalid/a b", false},
        {"https://example.invalid/\n--flag", false},
        {"https://example.invalid/\x7f", false},
    };
    std::vector<std::string> want;
    for (const auto& c : cases) {
        EXPECT_EQ(openUrlInBrowser(c.url), c.taken) << c.url;
        if (c.taken) want.push_back(c.url);
    }
    // Comparing whole lists checks order, count and spelling together: an address opened twice, or
    // changed to lower case on the way, would fail here.
    EXPECT_EQ(opened, want);
    setBrowserOpener(nullptr);
}
