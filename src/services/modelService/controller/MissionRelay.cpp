/*
 * Scans the server events of one answer and sends a single RELOAD_MISSION through the ModelService
 * singleton when they hold a plain mission event but neither a prize award nor a completed task.
 */
#include "services/modelService/controller/MissionRelay.hpp"

#include "services/modelService/ModelService.hpp"
#include "services/modelService/events/MissionEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPMissionEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPMissionPrizeAwardEvent.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/event/IPMissionTaskCompleteEvent.hpp"

namespace services::modelService::controller {

namespace ev = ::utilities::pObjectLibrary::interfaces::amf::event;

void MissionRelay::updateOnAMFEvents(const platform::base::Value& events) {
    if (!events.isArray()) return;
    bool prize = false, task = false, mission = false;
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events.at(i);
        // An entry sets only the flag of the first type it matches, so an object that also counts
        // as an IPMissionEvent is still taken as a prize or a task.
        if (e.asRefOf<ev::IPMissionPrizeAwardEvent>()) prize = true;
        else if (e.asRefOf<ev::IPMissionTaskCompleteEvent>()) task = true;
        else if (e.asRefOf<ev::IPMissionEvent>()) mission = true;
    }
    // One prize or task event holds back the reload for the whole list: [mission, task] sends
    // nothing, [mission, mission] sends one event.
    if (prize || task || !mission) return;
    if (auto* service = ModelService::getInstance())
        service->dispatchEvent(std::make_shared<events::MissionEvent>(service->coreRef(), service->serviceName(),
                                                                      events::MissionEvent::RELOAD_MISSION));
}

}  // namespace services::modelService::controller
