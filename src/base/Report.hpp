#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/utils/Severities.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace base {

// Who reports: an object (its qualified class name is used) or a plain text.
struct ReportSource {
    ReportSource(const platform::base::Object* o)
        : object(o), qualifiedName(o ? o->qualifiedClassName() : std::string()) {}
    ReportSource(const platform::events::Event* e)
        : object(e), qualifiedName(e ? e->qualifiedClassName() : std::string()) {}
    // A text reports as a "String" (its class); the text itself is kept
    // for listeners.
    ReportSource(const char* t) : qualifiedName("String"), text(t ? std::optional<std::string>(t) : std::nullopt) {}
    ReportSource(const std::string& t) : qualifiedName("String"), text(t) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<platform::base::Object, T>>>
    ReportSource(const std::shared_ptr<T>& p) : ReportSource(static_cast<const platform::base::Object*>(p.get())) {}

    const void* object = nullptr;  // identity only; never owned
    std::string qualifiedName;
    std::optional<std::string> text;  // the reporting text, when a text reported
};

class ReportErrorEvent : public platform::events::ClonedEvent<ReportErrorEvent, platform::events::Event> {
public:
    static constexpr const char* TYPE_ERROR = "TYPE_ERROR";

    ReportErrorEvent(std::string type, ReportSource source, std::string severity, std::string errorMessage,
                     std::optional<platform::base::Error> errorObject = std::nullopt,
                     std::optional<std::vector<int>> viewsToCloseIfSevTwo = std::nullopt,
                     bool hasToBeSentOverToAmf = false)
        : ClonedEvent(std::move(type)),
          source_(std::move(source)),
          severity_(std::move(severity)),
          errorMessage_(std::move(errorMessage)),
          errorObject_(std::move(errorObject)),
          viewsToCloseIfSevTwo_(std::move(viewsToCloseIfSevTwo)),
          hasToBeSentOverToAmf_(hasToBeSentOverToAmf) {}

    std::string qualifiedClassName() const override { return "com.pomarly.base::ReportErrorEvent"; }

    const ReportSource& source() const { return source_; }
    const std::string& severity() const { return severity_; }
    const std::string& errorMessage() const { return errorMessage_; }
    const std::optional<platform::base::Error>& errorObject() const { return errorObject_; }
    const std::optional<std::vector<int>>& viewsToCloseIfSevTwo() const { return viewsToCloseIfSevTwo_; }
    bool hasToBeSentOverToAmf() const { return hasToBeSentOverToAmf_; }

private:
    ReportSource source_;
    std::string severity_;
    std::string errorMessage_;
    std::optional<platform::base::Error> errorObject_;
    std::optional<std::vector<int>> viewsToCloseIfSevTwo_;
    bool hasToBeSentOverToAmf_;
};

// The static channel for developer traces and error reports. A report is
// handed to whoever listens; with no listener it is lost without a trace.
class Report : public core::utils::Severities {
public:
    Report() = delete;

    // "[<package part>] word word …"; absent words are empty texts.
    template <class... W>
    static void TRACE_INFO(const ReportSource& source, const W&... words) {
        traceWords(source, {platform::base::Value(words)...});
    }
    static void traceWords(const ReportSource& source, const std::vector<platform::base::Value>& words);

    static void ERROR(const ReportSource& source, const std::string& severity, const std::string& errorMessage,
                      std::optional<platform::base::Error> errorObject = std::nullopt,
                      std::optional<std::vector<int>> viewsToCloseIfSevTwo = std::nullopt,
                      bool hasToBeSentOverToAmf = false);

    static void addEventListener(const std::string& type, const platform::events::Listener& listener);
    static void removeEventListener(const std::string& type, const platform::events::Listener& listener);

    // The trace prefix of a qualified class name ("statisticsService").
    static std::string packagePart(const std::string& qualifiedName);

private:
    static platform::events::EventDispatcher& channel();
};

}  // namespace base
