#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "services/systemDialogueService/dialogue/DialogueParams.hpp"

namespace services::systemDialogueService::dialogue {

// Turns a button click of one box into a call of the caller's callback, read
// from the box's parameters record, then empties the record and sends the
// plain event "close" (last, also without a record), on which the box asks
// the service to remove it.
//
// Which callback a button runs (first matching rule; a callback the record
// lacks is skipped). "With receiver and arguments" passes the elements of
// the ...Args array one by one; a scope or list is present when its key
// holds a value that is not null.
//   OK:     okCallback(okArgs…) with okScope and okArgs, else okCallback().
//   Cancel: cancelCallback(cancelArgs…) with cancelScope and cancelArgs,
//           else cancelCallback().
//   Yes:    yesCallback(yesArgs…) with yesScope and yesArgs; else
//           okCallback(okArgs…) with okScope and okArgs; else, when there is
//           a yesCallback, yesCallback(yesArgs) (the list as one argument)
//           or yesCallback(); else okCallback().
//   No:     noCallback(noArgs…) with noScope and noArgs; else
//           cancelCallback(cancelArgs…) with cancelScope and cancelArgs;
//           else noCallback(); else cancelCallback().
class CallbackHandlerClass : public platform::events::EventDispatcher {
public:
    static constexpr const char* CLOSE = "close";

    CallbackHandlerClass() = default;
    ~CallbackHandlerClass() override = default;
    std::string qualifiedClassName() const override {
        return "com.pomarly.services.systemDialogueService.dialogue::CallbackHandlerClass";
    }

    // Keeps the record (may be null).
    void init(DialogueParamsPtr params) { params_ = std::move(params); }
    const DialogueParamsPtr& params() const { return params_; }
    // Attaches the handler of the button's kind (a default label: "OK",
    // "Yes", "No", "Cancel") under the box's popup type.
    void addButtonListener(uint32_t popupType, const std::string& kind, const platform::display::DisplayObjectPtr& button);
    // Takes all four handlers off every listed button, whatever the type.
    void removeButtonListeners(uint32_t popupType, const std::vector<platform::display::DisplayObjectPtr>& buttons);
    // Empties the record.
    void cleanParams() { emptyDialogueParams(params_); }
    // What a box does when it lets go of its handler: stops hearing "close"
    // and takes the click handlers off its buttons.
    template <class Button>
    void release(const platform::events::Listener& closeListener, uint32_t popupType,
                 const std::vector<std::shared_ptr<Button>>& buttons) {
        removeEventListener(CLOSE, closeListener);
        removeButtonListeners(popupType, std::vector<platform::display::DisplayObjectPtr>(buttons.begin(), buttons.end()));
    }

private:
    enum class Kind { Ok, Cancel, Yes, No };
    void run(Kind kind);
    void onOk(platform::events::Event&) { run(Kind::Ok); }
    void onCancel(platform::events::Event&) { run(Kind::Cancel); }
    void onYes(platform::events::Event&) { run(Kind::Yes); }
    void onNo(platform::events::Event&) { run(Kind::No); }

    DialogueParamsPtr params_;
    platform::events::Listener okListener_ = platform::events::Listener::bind(this, &CallbackHandlerClass::onOk);
    platform::events::Listener cancelListener_ =
        platform::events::Listener::bind(this, &CallbackHandlerClass::onCancel);
    platform::events::Listener yesListener_ = platform::events::Listener::bind(this, &CallbackHandlerClass::onYes);
    platform::events::Listener noListener_ = platform::events::Listener::bind(this, &CallbackHandlerClass::onNo);
};

}  // namespace services::systemDialogueService::dialogue
