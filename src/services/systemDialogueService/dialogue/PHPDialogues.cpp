/*
 * Turns messages carried by server replies into popup requests to the dialogue service. The
 * constructor subscribes to the transport service and to the core's loaded event; each completed
 * reply then goes through onReceiveCompleted() to the HTTP or the AMF reader, according to its
 * request type. Both readers skip a malformed entry and go on with the next, and both do nothing
 * while no dialogue service is registered. LegacyContentAdapter at the end makes the same kind of
 * request directly from a text and an icon description, without any subscription.
 */
#include "services/systemDialogueService/dialogue/PHPDialogues.hpp"

#include "services/systemDialogueService/ServiceUtilityAccessor.hpp"
#include "services/systemDialogueService/SystemDialogueService.hpp"
#include "services/systemDialogueService/constants/MobileConstant.hpp"
#include "services/systemDialogueService/constants/SystemDialogueConstants.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "services/transportHTTPService/events/TransportHTTPEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/interfaces/IPIcon.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPSystemMessageEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/transportHttpService/IPSystemMessage.hpp"

namespace services::systemDialogueService::dialogue {

using constants::MobileConstant;
using constants::SystemDialogueConstants;
using platform::base::Value;
using services::transportHTTPService::events::TransportHTTPEvent;
using services::transportHTTPService::memberOf;
namespace records = utilities::pObjectLibrary::interfaces;

// The transport pointer is read once, here. If the service is not registered yet, no reply is ever
// heard, whereas the dialogue service is looked up afresh for each reply.
PHPDialogues::PHPDialogues(core::interfaces::ICore* core, std::string contentName)
    : ServiceObjectBase(QUALIFIED_NAME, core, std::move(contentName)), core_(core),
      transport_(ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) {
    if (transport_) transport_->addEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
    if (core_) {
        core_->addEventListener(core_->ALL_CORE_CONTENT_LOADED_EVENT(), loadedListener_);
        listeningToCore_ = true;
    }
}

PHPDialogues::~PHPDialogues() { cleanup(); }

// Can run more than once, as the destructor calls it again: the pointers are nulled and the flag
// cleared after the first pass. Core and transport are not owned, so they must still exist when it
// first runs.
void PHPDialogues::cleanup() {
    if (transport_) transport_->removeEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
    transport_ = nullptr;
    if (core_ && listeningToCore_) core_->removeEventListener(core_->ALL_CORE_CONTENT_LOADED_EVENT(), loadedListener_);
    listeningToCore_ = false;
    core_ = nullptr;
}

// Serves a single loaded event: the core listener is removed first, and the cleared flag tells
// cleanup() that nothing is left to remove there.
void PHPDialogues::onAllContentLoaded(platform::events::Event&) {
    if (core_ && listeningToCore_) core_->removeEventListener(core_->ALL_CORE_CONTENT_LOADED_EVENT(), loadedListener_);
    listeningToCore_ = false;
    // Registered afresh: from now on after every listener of the start-up.
    if (transport_) {
        transport_->removeEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
        transport_->addEventListener(TransportHTTPEvent::RECEIVE_COMPLETED, receiveListener_);
    }
}

void PHPDialogues::onReceiveCompleted(platform::events::Event& event) {
    auto* received = dynamic_cast<TransportHTTPEvent*>(&event);
    if (!received) return;
    // A reply without a request counts as HTTP.
    const bool amf = received->request() && received->request()->requestType() == TransportHTTPEvent::REQUEST_TYPE_AMF;
    if (amf) showAmfMessages(received->getAttachment());
    else showHttpMessages(received->getAttachment());
}

// Walks two nested lists, the queue's entries and each entry's messages. A wrong shape at the
// outer level ends the method, while one further in skips just that entry or message.
void PHPDialogues::showHttpMessages(const Value& reply) {
    auto* service = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    if (!service) return;
    Value queue = memberOf(memberOf(reply, "user"), "sysMsgQueue");
    if (!queue.isArray() || !queue.asArray()) return;
    // The list is copied, so the loop keeps its own sequence whatever opening a box does to the
    // reply. The inner list is copied for the same reason.
    auto entries = *queue.asArray();
    for (const auto& entry : entries) {
        Value messages = memberOf(entry, "sysMsg");
        if (!messages.isArray() || !messages.asArray()) continue;
        auto list = *messages.asArray();
        for (const auto& message : list) {
            Value m = memberOf(message, "m");
            if (!m.isString() || m.asString().empty()) continue;
            auto* strings = ServiceUtilityAccessor::STRING_FORMATTING_UTILITY;
            // Without the formatting utility the text is shown still encoded, so "Well%20done"
            // keeps its "%20".
            const std::string text = strings ? strings->decodeEncodedString(m.asString()) : m.asString();
            Value i = memberOf(message, "i");
            // The icon travels as an address here, and an "i" that is not a string becomes an
            // empty one. The AMF path passes an icon record instead.
            service->showPopupMessage(text, "", SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL,
                                      SystemDialogueConstants::MODAL_SYSTEM, makeDialogueParams(), false,
                                      i.isString() ? i.asString() : std::string());
        }
    }
}

void PHPDialogues::showAmfMessages(const Value& reply) {
    auto* service = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    if (!service) return;
    auto response = reply.asRefOf<services::transportHTTPService::AMFResponse>();
    // A typed AMFResponse supplies its events directly; any other value is searched for a member
    // named "events".
    Value events = response ? response->events : memberOf(reply, "events");
    if (!events.isArray() || !events.asArray()) return;
    auto list = *events.asArray();
    for (const auto& item : list) {
        // The list may mix record types: entries that are not references, or not system-message
        // events, are passed over.
        auto record = item.isRef() ? platform::base::objectPointerCast<records::amf::event::IPSystemMessageEvent>(item.asRef())
                                   : nullptr;
        if (!record) continue;
        auto target = record->targetCasted();
        if (!target) continue;
        uint32_t type = SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL;
        // Made anew for each record, so a skin name set for one message cannot carry over to the
        // next.
        auto params = makeDialogueParams();
        // A missing type is treated like an empty one and stays informational. A type such as
        // "game-award" switches to the custom-skin popup and is handed on unchanged as the skin
        // name parameter.
        const std::string kind = record->getType().value_or("");
        if (!kind.empty() && kind != MobileConstant::SYSTEM_MESSAGE_ACTION_NAME) {
            type = SystemDialogueConstants::POPUP_TYPE_CUSTOM_SKIN;
            params->set(SystemDialogueConstants::CUSTOM_SKIN_PARAM_NAME, Value(kind));
        }
        service->showPopupMessage(target->getMessage(), "", type, SystemDialogueConstants::MODAL_APPLICATION, params,
                                  false, "", target->getIcon());
    }
}

void LegacyContentAdapter::showMessage(const std::string& text, const Value& iconDescription) {
    auto* service = ServiceUtilityAccessor::SYSTEM_DIALOGUE_SERVICE;
    if (!service) return;
    std::shared_ptr<records::IPIcon> icon;
    // No description leaves the icon null, but an object without usable keys still yields an icon
    // record, with all three fields unset.
    if (iconDescription.isObject() && iconDescription.asObject()) {
        auto made = std::make_shared<utilities::pObjectLibrary::amf::object::PIcon>();
        // This lambda hides the message parameter of the same name inside the block; the popup
        // call below is outside it and shows the message. Members that are not strings become
        // unset rather than empty.
        auto text = [&](const char* key) {
            Value v = iconDescription.asObject()->get(key);
            return v.isString() ? std::optional<std::string>(v.asString()) : std::nullopt;
        };
        made->setIconType(text("iconType"));
        made->setIconName(text("iconName"));
        made->setIconNameOverride(text("iconNameOverride"));
        icon = made;
    }
    service->showPopupMessage(text, "", SystemDialogueConstants::POPUP_TYPE_INFORMATIONAL,
                              SystemDialogueConstants::MODAL_APPLICATION, makeDialogueParams(), false, "", icon);
}

}  // namespace services::systemDialogueService::dialogue
