/*
 * Links button clicks to the callbacks in a box's parameters record. A box hands over the record
 * with init, then attaches a listener per button; the four listeners all end in run, which picks a
 * callback, calls it, empties the record and announces the close. The helpers in the unnamed
 * namespace read the record and tolerate absent keys, null values and entries that are not
 * functions. Since the record is emptied after the first click, a later click finds no callback
 * but still sends the close event.
 */
#include "services/systemDialogueService/dialogue/CallbackHandlerClass.hpp"

#include "services/systemDialogueService/constants/MobileConstant.hpp"

namespace services::systemDialogueService::dialogue {

using constants::MobileConstant;
using platform::base::Value;
using Keys = DialogueParamKeys;

// Type 1 ignores the kind. For type 2 any kind but "Yes" gets the No handler, and for type 3 any
// kind but "OK" gets the Cancel handler. Other types attach nothing.
void CallbackHandlerClass::addButtonListener(uint32_t popupType, const std::string& kind,
                                             const platform::display::DisplayObjectPtr& button) {
    if (!button) return;
    const platform::events::Listener* listener = nullptr;
    switch (popupType) {
        case 1: listener = &okListener_; break;
        case 2: listener = kind == MobileConstant::YES ? &yesListener_ : &noListener_; break;
        case 3: listener = kind == MobileConstant::OK ? &okListener_ : &cancelListener_; break;
        default: break;
    }
    if (listener) button->addEventListener("click", *listener);
}

// Tries all four listeners on each button, so the caller need not know which one was attached;
// null buttons are skipped.
void CallbackHandlerClass::removeButtonListeners(uint32_t, const std::vector<platform::display::DisplayObjectPtr>& buttons) {
    for (const auto& button : buttons) {
        if (!button) continue;
        for (const auto* listener : {&okListener_, &cancelListener_, &yesListener_, &noListener_})
            button->removeEventListener("click", *listener);
    }
}

namespace {

bool present(const DialogueParams& record, const char* key) {
    const Value* v = record.find(key);
    return v && !v->isNull() && !v->isUndefined();
}

// The elements of an argument list (a value that is not a list is one argument).
std::vector<Value> elements(const Value& list) {
    // An array value without storage counts as an empty list, so the callback then runs without
    // arguments.
    if (list.isArray()) return list.asArray() ? *list.asArray() : std::vector<Value>{};
    return {list};
}

// Runs the callback under key when the record holds a function there.
bool call(const DialogueParams& record, const char* key, const std::vector<Value>& args) {
    const Value* v = record.find(key);
    // Answers false without calling when the key is absent, is not a function or holds an empty
    // one. Callers in run ignore the answer, so a failed call does not move on to the next rule.
    if (!v || !v->isFunction() || !v->asFunction() || !*v->asFunction()) return false;
    auto function = v->asFunction();  // the record may be emptied by the call
    (*function)(args);
    return true;
}

bool scoped(const DialogueParams& record, const char* scope, const char* args) {
    return present(record, scope) && present(record, args);
}

}  // namespace

void CallbackHandlerClass::run(Kind kind) {
    // The box may be destroyed by what the callback or "close" does.
    auto self = shared_from_this();
    // The local pointer keeps the record alive through the callback, even if init swaps params_
    // meanwhile.
    if (auto params = params_) {
        const DialogueParams& r = *params;
        switch (kind) {
            case Kind::Ok:
                if (scoped(r, Keys::OK_SCOPE, Keys::OK_ARGS)) call(r, Keys::OK_CALLBACK, elements(r.get(Keys::OK_ARGS)));
                else call(r, Keys::OK_CALLBACK, {});
                break;
            case Kind::Cancel:
                if (scoped(r, Keys::CANCEL_SCOPE, Keys::CANCEL_ARGS))
                    call(r, Keys::CANCEL_CALLBACK, elements(r.get(Keys::CANCEL_ARGS)));
                else call(r, Keys::CANCEL_CALLBACK, {});
                break;
            case Kind::Yes:
                // The scoped OK pair is tried before an unscoped yesCallback: with yesCallback,
                // okScope and okArgs [5] but no yesScope, Yes runs okCallback(5). With yesScope
                // and yesArgs set but no yesCallback, nothing runs, even if okCallback exists.
                if (scoped(r, Keys::YES_SCOPE, Keys::YES_ARGS))
                    call(r, Keys::YES_CALLBACK, elements(r.get(Keys::YES_ARGS)));
                else if (scoped(r, Keys::OK_SCOPE, Keys::OK_ARGS))
                    call(r, Keys::OK_CALLBACK, elements(r.get(Keys::OK_ARGS)));
                else if (r.has(Keys::YES_CALLBACK))
                    call(r, Keys::YES_CALLBACK,
                         present(r, Keys::YES_ARGS) ? std::vector<Value>{r.get(Keys::YES_ARGS)} : std::vector<Value>{});
                else call(r, Keys::OK_CALLBACK, {});
                break;
            case Kind::No:
                if (scoped(r, Keys::NO_SCOPE, Keys::NO_ARGS)) call(r, Keys::NO_CALLBACK, elements(r.get(Keys::NO_ARGS)));
                else if (scoped(r, Keys::CANCEL_SCOPE, Keys::CANCEL_ARGS))
                    call(r, Keys::CANCEL_CALLBACK, elements(r.get(Keys::CANCEL_ARGS)));
                else if (r.has(Keys::NO_CALLBACK)) call(r, Keys::NO_CALLBACK, {});
                else call(r, Keys::CANCEL_CALLBACK, {});
                break;
        }
        // Must follow the callback, whose function and arguments are read from this record.
        emptyDialogueParams(params);
    }
    dispatchEvent(std::make_shared<platform::events::Event>(CLOSE));
}

}  // namespace services::systemDialogueService::dialogue
