#pragma once
#include <optional>
#include <string>

#include "core/utils/Severities.hpp"
#include "platform/base/Error.hpp"
#include "platform/base/Object.hpp"

namespace core::utils {

// The function that made a call, as the compiler names it.
struct CallSite {
    const char* function = "";
    static constexpr CallSite current(const char* f = __builtin_FUNCTION()) { return CallSite{f}; }
};

// Trace output of the core's own classes: "[<Class>] (<method>) <message>".
// The method is the calling function, found from the call site.
class CoreReport : public core::utils::Severities {
public:
    CoreReport() = delete;

    static void TRACE_INFO(const platform::base::Object* source, const std::string& message,
                           CallSite where = CallSite::current());
    static void TRACE_INFO(const std::string& sourceQualifiedName, const std::string& message,
                           CallSite where = CallSite::current());

    // The one guard of a step that cannot go on: while `condition` holds it
    // answers true; else it traces "[<Class>] (<method>) <message>" and
    // answers false, so the caller reports and returns in one line:
    //   if (!CoreReport::guard(board_, this, "no board")) return;
    template <class Condition>
    static bool guard(const Condition& condition, const platform::base::Object* source, const std::string& message,
                      CallSite where = CallSite::current()) {
        if (static_cast<bool>(condition)) return true;
        TRACE_INFO(source, message, where);
        return false;
    }
    template <class Condition>
    static bool guard(const Condition& condition, const std::string& sourceQualifiedName, const std::string& message,
                      CallSite where = CallSite::current()) {
        if (static_cast<bool>(condition)) return true;
        TRACE_INFO(sourceQualifiedName, message, where);
        return false;
    }

    static void ERROR(const platform::base::Object* source, const std::string& severity,
                      const std::string& errorMessage,
                      const std::optional<platform::base::Error>& errorObject = std::nullopt,
                      CallSite where = CallSite::current());

    // "[<Class>] (<method>) " for a class and a call site.
    static std::string prefix(const std::string& sourceQualifiedName, const CallSite& where);
    // The method of className named by a compiler's function signature;
    // "Constructor" for a constructor or when the class does not show.
    static std::string methodName(const std::string& className, const std::string& functionSignature);
};

}  // namespace core::utils
