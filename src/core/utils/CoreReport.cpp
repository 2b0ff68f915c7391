/*
 * Formats the core's diagnostics and hands them to the platform trace, each line opening with the
 * class and the calling method. Both TRACE_INFO overloads and ERROR share prefix, which gets the
 * method from methodName.
 */
#include "core/utils/CoreReport.hpp"

#include "platform/base/Trace.hpp"

namespace core::utils {

// Accepts a bare name such as "load" as well as a full signature; the absence of "(" tells them
// apart.
std::string CoreReport::methodName(const std::string& className, const std::string& sig) {
    if (sig.find('(') == std::string::npos) {
        // A bare function name.
        if (sig.empty() || sig == className || sig[0] == '~') return "Constructor";
        return sig;
    }
    // Only the part before the parameter list of the outermost function:
    // "void core::Core::load(int)::<lambda()>" names "load".
    std::string head = sig.substr(0, sig.find('('));
    // For class "Core" and "void core::Core::load(int)" the head is "void core::Core::load"; the
    // last "Core::" starts at index 11 and what follows it is "load".
    std::string needle = className + "::";
    size_t p = head.rfind(needle);
    // The character before the match must end a qualifier or a return type. Without this test
    // "MyCore::load" would pass for a method of class "Core".
    if (p == std::string::npos || (p > 0 && head[p - 1] != ':' && head[p - 1] != ' ' && head[p - 1] != '*' &&
                                   head[p - 1] != '&')) {
        return "Constructor";
    }
    std::string method = head.substr(p + needle.size());
    if (method.empty() || method == className || method[0] == '~') return "Constructor";
    return method;
}

std::string CoreReport::prefix(const std::string& sourceQualifiedName, const CallSite& where) {
    std::string cls = platform::base::unqualifiedName(sourceQualifiedName);
    return "[" + cls + "] (" + methodName(cls, where.function) + ") ";
}

void CoreReport::TRACE_INFO(const platform::base::Object* source, const std::string& message,
                            CallSite where) {
    // The call site is passed on explicitly; left to its default, it would name this overload
    // instead of the original caller. A null source becomes an empty class name.
    TRACE_INFO(source ? source->qualifiedClassName() : std::string(), message, where);
}

void CoreReport::TRACE_INFO(const std::string& sourceQualifiedName, const std::string& message,
                            CallSite where) {
    platform::base::trace(prefix(sourceQualifiedName, where) + message);
}

void CoreReport::ERROR(const platform::base::Object* source, const std::string& severity,
                       const std::string& errorMessage, const std::optional<platform::base::Error>& errorObject,
                       CallSite where) {
    std::string block = "\n!!!!!!!!! CORE ERROR !!!!!!!!!\n-->";
    block += prefix(source ? source->qualifiedClassName() : std::string(), where);
    block += " - " + severity + " - " + errorMessage;
    if (errorObject) {
        block += "\n--> Error ID: " + std::to_string(errorObject->errorID());
        block += "\n--> Error message: " + errorObject->message();
        block += "\n--> Error stacktrace: " + errorObject->getStackTrace();
    }
    block += "\n!!!!!! END OF CORE ERROR !!!!!!\n";
    // The block goes out in one trace call, so its lines stay together.
    platform::base::trace(block);
}

}  // namespace core::utils
