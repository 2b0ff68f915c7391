/*
 * Writes developer traces and hands error reports to listeners. Traces go straight to the platform
 * trace behind a prefix cut from the source's class name, while errors become a ReportErrorEvent
 * on one process-wide dispatcher that the listener methods share.
 */
#include "base/Report.hpp"

#include "platform/base/Trace.hpp"

namespace base {

namespace {
std::shared_ptr<platform::events::EventDispatcher>& channelPtr() {
    static std::shared_ptr<platform::events::EventDispatcher> c;
    return c;
}
}  // namespace

// Made on first use, so a listener can register before anything has been reported.
platform::events::EventDispatcher& Report::channel() {
    auto& c = channelPtr();
    if (!c) c = std::make_shared<platform::events::EventDispatcher>();
    return *c;
}

// Drops up to three dotted parts, then keeps what stands before "::".
// "com.pomarly.core.coreBootstrap::Bootstrap" gives "coreBootstrap";
// "com.pomarly.base::ReportErrorEvent" has only two dots and gives "base"; "String" has no "::"
// and gives an empty text, traced as "[]".
std::string Report::packagePart(const std::string& qualifiedName) {
    std::string s = qualifiedName;
    for (int i = 0; i < 3; ++i) {
        auto p = s.find('.');
        if (p == std::string::npos) break;
        s = s.substr(p + 1);
    }
    auto c = s.find("::");
    return c == std::string::npos ? std::string() : s.substr(0, c);
}

void Report::traceWords(const ReportSource& source, const std::vector<platform::base::Value>& words) {
    std::string line = "[" + packagePart(source.qualifiedName) + "] ";
    for (size_t i = 0; i < words.size(); ++i) {
        // The space comes before the null check, so an absent word still leaves its gap: "a",
        // null, "b" is traced with two spaces between a and b.
        if (i) line += " ";
        if (!words[i].isNullish()) line += words[i].toString();
    }
    platform::base::trace(line);
}

void Report::ERROR(const ReportSource& source, const std::string& severity, const std::string& errorMessage,
                   std::optional<platform::base::Error> errorObject,
                   std::optional<std::vector<int>> viewsToCloseIfSevTwo, bool hasToBeSentOverToAmf) {
    channel().dispatchEvent(std::make_shared<ReportErrorEvent>(ReportErrorEvent::TYPE_ERROR, source, severity,
                                                               errorMessage, std::move(errorObject),
                                                               std::move(viewsToCloseIfSevTwo),
                                                               hasToBeSentOverToAmf));
}

void Report::addEventListener(const std::string& type, const platform::events::Listener& listener) {
    channel().addEventListener(type, listener);
}

void Report::removeEventListener(const std::string& type, const platform::events::Listener& listener) {
    channel().removeEventListener(type, listener);
}

}  // namespace base
