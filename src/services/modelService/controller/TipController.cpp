/*
 * Builds PetTipModel objects from two kinds of input, the pet tip events of a server answer and a
 * loose object whose members are copied into a new record. Both paths end in raise, which sends
 * the model as a PET_TIP event through the ModelService singleton.
 */
#include "services/modelService/controller/TipController.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/PetTipEvent.hpp"
#include "services/modelService/models/PetTipModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPPetTipEvent.hpp"

namespace services::modelService::controller {

using platform::base::Value;
using services::transportHTTPService::memberOf;

namespace {

// Without a model service the tip is dropped, not kept for later. The final false leaves the
// event's isAlwaysShown off.
void raise(const std::shared_ptr<models::PetTipModel>& tip) {
    auto* service = ModelService::getInstance();
    if (!service) return;
    service->dispatchEvent(std::make_shared<events::PetTipEvent>(service->coreRef(), service->serviceName(),
                                                                 events::PetTipEvent::PET_TIP, tip, false));
}

// A value that is not a string counts as absent here, unlike the tip text, which doBasicTip
// converts.
std::optional<std::string> nonEmptyText(const Value& v) {
    if (!v.isString() || v.asString().empty()) return std::nullopt;
    return v.asString();
}

}  // namespace

void TipController::updateOnAMFEvents(const Value& events) {
    // Entries of other types are skipped; each pet tip event raises its own tip, in list order.
    for (size_t i = 0; i < events.size(); ++i)
        if (auto event = events.at(i).asRefOf<::utilities::pObjectLibrary::interfaces::amf::event::IPPetTipEvent>())
            raise(std::make_shared<models::PetTipModel>(event->targetCasted()));
}

void TipController::doBasicTip(const Value& tipObj) {
    auto record = transport::AMFObjectFactory::newPPetTip();
    // A tip that is not a string goes through toString, while a nullish one leaves the record's
    // text unset.
    Value text = memberOf(tipObj, "tip");
    if (text.isString()) record->setText(text.asString());
    else if (!text.isNullish()) record->setText(text.toString());
    // A ready icon record wins over iconType and iconName. Without one, both names must be
    // non-empty strings: an object with only iconType still raises its tip, but no icon is set.
    if (auto icon = memberOf(tipObj, "icon").asRefOf<records::IPIcon>()) {
        record->setIcon(icon);
    } else {
        auto type = nonEmptyText(memberOf(tipObj, "iconType"));
        auto name = nonEmptyText(memberOf(tipObj, "iconName"));
        if (type && name) {
            auto made = transport::AMFObjectFactory::newPIcon();
            made->setIconType(*type);
            made->setIconName(*name);
            record->setIcon(made);
        }
    }
    raise(std::make_shared<models::PetTipModel>(record));
}

}  // namespace services::modelService::controller
