/*
 * Replaces the system dialogue service in view tests, so that a test can look at the boxes
 * requested and answer them itself. Each request becomes an entry in boxes, which is never
 * shortened: closing only clears the entry's open flag, so the list is also the history. The
 * counts are worked out from those flags, and opening, pressing and closing are announced as
 * DialogueEvents.
 */
#pragma once
// A dialogue service that keeps every box it is asked for and presses its
// buttons when told, as a box would: the button's callback, then the
// caller's record emptied and the box closed.
#include <memory>
#include <string>
#include <vector>

#include "serviceBase/ServiceBase.hpp"
#include "services/systemDialogueService/events/DialogueEvent.hpp"
#include "services/systemDialogueService/interfaces/ISystemDialogueService.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"

namespace viewtest {

class DialogueRecorder : public serviceBase::ServiceBase,
                         public virtual services::systemDialogueService::interfaces::ISystemDialogueService {
public:
    using ParamsPtr = services::systemDialogueService::dialogue::DialogueParamsPtr;
    // showPopupMessage() fills this in member order and leaves out open, which therefore starts as
    // true. A new member placed before open has to be added there too.
    struct Box {
        std::string prompt, title;
        uint32_t type = 0, modality = 0;
        ParamsPtr params;
        bool unique = false;
        std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon> icon;
        bool open = true;
    };

    DialogueRecorder() : ServiceBase("com.pomarly.tests.views::DialogueRecorder") {}

    services::systemDialogueService::interfaces::IDialogueWindowPtr showPopupMessage(
        const std::optional<std::string>& prompt, const std::string& title, uint32_t popupType, uint32_t modalType,
        const ParamsPtr& params, bool isUnique, const std::string&,
        const std::shared_ptr<utilities::pObjectLibrary::interfaces::IPIcon>& icon,
        const platform::display::DisplayObjectPtr&) override {
        boxes.push_back(Box{prompt.value_or(""), title, popupType, modalType, params, isUnique, icon});
        // The box is stored first, so a listener that asks for the popup count already finds it
        // included.
        send(services::systemDialogueService::events::DialogueEvent::POPUP_CREATED);
        // Callers get no window to hold, which is why removal by reference has nothing to do.
        return nullptr;
    }
    void removeDialogWindowByReference(const services::systemDialogueService::interfaces::IDialogueWindowPtr&) override {}
    bool isPopupDisplayed() const override { return openCount() > 0; }
    uint32_t displayedPopupCount() const override { return static_cast<uint32_t>(openCount()); }
    void closeAllDisplayedPopups() override {
        // Read before the flags are cleared. Three open boxes give one POPUP_REMOVED event and
        // none open gives no event, but the call is counted either way.
        bool any = openCount() > 0;
        for (auto& b : boxes) b.open = false;
        ++closeAllCalls;
        if (any) send(services::systemDialogueService::events::DialogueEvent::POPUP_REMOVED);
    }
    bool popupAllowedFlag() const override { return true; }
    void setPopupAllowedFlag(bool) override {}

    int openCount() const {
        int n = 0;
        for (auto& b : boxes) n += b.open;
        return n;
    }
    // The newest open box, or null.
    Box* top() {
        // The pointer leads into boxes, so it must not be used after another box is added, since
        // the vector may move its elements.
        for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
            if (it->open) return &*it;
        return nullptr;
    }
    // Presses the newest open box's button of that callback key.
    void press(const std::string& callbackKey) {
        Box* box = top();
        if (!box) return;
        // Closed before the callback runs, so a callback that counts popups or opens a new box no
        // longer finds this one open.
        box->open = false;
        ParamsPtr params = box->params;  // the callback may add boxes
        // With no record, or no function under the key, nothing is called, but the box still
        // closes and the event is still sent.
        platform::base::Value callback = params ? params->get(callbackKey) : platform::base::Value();
        if (callback.isFunction()) (*callback.asFunction())({});
        // Emptied only after the callback, which may still need to read the record.
        services::systemDialogueService::dialogue::emptyDialogueParams(params);
        send(services::systemDialogueService::events::DialogueEvent::POPUP_REMOVED);
    }
    // Includes closed boxes, in the order they were requested.
    std::vector<std::string> prompts() const {
        std::vector<std::string> p;
        for (auto& b : boxes) p.push_back(b.prompt);
        return p;
    }

    std::vector<Box> boxes;
    int closeAllCalls = 0;

private:
    void send(const char* type) {
        dispatchEvent(std::make_shared<services::systemDialogueService::events::DialogueEvent>(
            coreRef(), serviceName(), type, nullptr));
    }
};

}  // namespace viewtest
