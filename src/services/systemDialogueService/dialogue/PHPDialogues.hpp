#pragma once
#include <memory>
#include <string>

#include "base/FrameworkObjectBase.hpp"
#include "platform/base/Value.hpp"

namespace services::systemDialogueService::dialogue {

// The relay of the messages the world server attaches to its replies. On
// every completed reply of the transport service:
// - an HTTP RPC or form reply: each message "m" (URL-encoded) of each
//   entry's "sysMsg" list of the user's "sysMsgQueue" becomes an
//   informational, system-modal box with the message's icon address "i";
// - an AMF reply: each system-message event record of its "events" list
//   becomes an application-modal box: informational for the type
//   "SystemMessage.update" or an empty type, else an award box with the
//   type as its skin name, showing the record's message and icon.
// It re-registers once the core has loaded everything, so that it hears a
// reply after every listener registered during start-up.
class PHPDialogues : public base::ServiceObjectBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.systemDialogueService.dialogue::PHPDialogues";

    PHPDialogues(core::interfaces::ICore* core, std::string contentName);
    ~PHPDialogues() override;
    // Stops listening.
    void cleanup() override;

private:
    void onReceiveCompleted(platform::events::Event& event);
    void onAllContentLoaded(platform::events::Event& event);
    void showHttpMessages(const platform::base::Value& reply);
    void showAmfMessages(const platform::base::Value& reply);

    core::interfaces::ICore* core_;                // never owns
    core::interfaces::IServiceBase* transport_;  // never owns
    bool listeningToCore_ = false;
    platform::events::Listener receiveListener_ =
        platform::events::Listener::bind(this, &PHPDialogues::onReceiveCompleted);
    platform::events::Listener loadedListener_ =
        platform::events::Listener::bind(this, &PHPDialogues::onAllContentLoaded);
};

// Turns a message from older content of the hosting page (a text and,
// optionally, an icon description with iconType, iconName and
// iconNameOverride) into an application-modal informational box. Nothing in
// this client creates one; it stays for hosts that still send such
// messages.
class LegacyContentAdapter {
public:
    static void showMessage(const std::string& text, const platform::base::Value& iconDescription = {});
};

}  // namespace services::systemDialogueService::dialogue
