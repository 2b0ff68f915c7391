#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Value.hpp"

namespace services::systemDialogueService::dialogue {

// The dialogue parameters record: a plain object that the caller of
// showPopupMessage makes and keeps, with these optional keys.
//
//   okCallback, okScope, okArgs            the OK button (types 1 and 3)
//   cancelCallback, cancelScope, cancelArgs the Cancel button (type 3)
//   yesCallback, yesScope, yesArgs          the Yes button (type 2)
//   noCallback, noScope, noArgs             the No button (type 2)
//   okText, yesText, noText                 labels for "OK" (type 1 only),
//                                           "Yes" and "No"
//   customSkinLinkageName                   the skin of a type-4 box
//
// A callback is a function value (`DialogueParams::callback`); its scope is
// any value and its arguments an array. A function value carries its
// receiver with it, so a scope only decides, together with the arguments,
// how a button calls (the rules are the callback handler's). The box that
// is given a record empties it (deletes every key) after its first button
// click and again when it is destroyed: a record serves one box only.
using DialogueParams = platform::base::PlainObject;
using DialogueParamsPtr = std::shared_ptr<DialogueParams>;

struct DialogueParamKeys {
    static constexpr const char* OK_CALLBACK = "okCallback";
    static constexpr const char* OK_SCOPE = "okScope";
    static constexpr const char* OK_ARGS = "okArgs";
    static constexpr const char* CANCEL_CALLBACK = "cancelCallback";
    static constexpr const char* CANCEL_SCOPE = "cancelScope";
    static constexpr const char* CANCEL_ARGS = "cancelArgs";
    static constexpr const char* YES_CALLBACK = "yesCallback";
    static constexpr const char* YES_SCOPE = "yesScope";
    static constexpr const char* YES_ARGS = "yesArgs";
    static constexpr const char* NO_CALLBACK = "noCallback";
    static constexpr const char* NO_SCOPE = "noScope";
    static constexpr const char* NO_ARGS = "noArgs";
    static constexpr const char* OK_TEXT = "okText";
    static constexpr const char* YES_TEXT = "yesText";
    static constexpr const char* NO_TEXT = "noText";
    static constexpr const char* CUSTOM_SKIN_LINKAGE_NAME = "customSkinLinkageName";
};

inline DialogueParamsPtr makeDialogueParams() { return std::make_shared<DialogueParams>(); }

// A callback value for the record: a call without arguments, or one that
// receives the arguments the button passes.
inline platform::base::Value dialogueCallback(std::function<void()> call) {
    return platform::base::Value::function([call = std::move(call)](const std::vector<platform::base::Value>&) {
        if (call) call();
        return platform::base::Value();
    });
}
inline platform::base::Value dialogueCallback(std::function<void(const std::vector<platform::base::Value>&)> call) {
    return platform::base::Value::function([call = std::move(call)](const std::vector<platform::base::Value>& args) {
        if (call) call(args);
        return platform::base::Value();
    });
}

// An array value of the given elements, for the ...Args keys.
inline platform::base::Value dialogueArgs(std::vector<platform::base::Value> args) {
    return platform::base::Value(std::make_shared<platform::base::Array>(std::move(args)));
}

// Deletes every key of the record (null: nothing).
inline void emptyDialogueParams(const DialogueParamsPtr& params) {
    if (!params) return;
    std::vector<std::string> keys;
    keys.reserve(params->size());
    for (const auto& member : *params) keys.push_back(member.first);
    for (const auto& key : keys) params->remove(key);
}

}  // namespace services::systemDialogueService::dialogue
