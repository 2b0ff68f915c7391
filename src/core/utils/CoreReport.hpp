#pragma once
#include <optional>
#include <source_location>
#include <string>

#include "platform/base/Error.hpp"
#include "platform/base/Object.hpp"

namespace core::utils {

// Trace output of the core's own classes: "[<Class>] (<method>) <message>".
// The method is the calling function, found from the call site.
class CoreReport {
public:
    CoreReport() = delete;

    static std::string SEV_1_ERROR() { return "SEV_1_ERROR"; }
    static std::string SEV_2_ERROR() { return "SEV_2_ERROR"; }
    static std::string SEV_3_ERROR() { return "SEV_3_ERROR"; }
    static std::string SEV_4_ERROR() { return "SEV_4_ERROR"; }
    static std::string SEV_5_ERROR() { return "SEV_5_ERROR"; }

    static void TRACE_INFO(const platform::base::Object* source, const std::string& message,
                           std::source_location where = std::source_location::current());
    static void TRACE_INFO(const std::string& sourceQualifiedName, const std::string& message,
                           std::source_location where = std::source_location::current());

    static void ERROR(const platform::base::Object* source, const std::string& severity,
                      const std::string& errorMessage,
                      const std::optional<platform::base::Error>& errorObject = std::nullopt,
                      std::source_location where = std::source_location::current());

    // "[<Class>] (<method>) " for a class and a call site.
    static std::string prefix(const std::string& sourceQualifiedName, const std::source_location& where);
    // The method of className named by a compiler's function signature;
    // "Constructor" for a constructor or when the class does not show.
    static std::string methodName(const std::string& className, const std::string& functionSignature);
};

}  // namespace core::utils
