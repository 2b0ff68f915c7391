#pragma once
#include "platform/base/Value.hpp"

namespace services::modelService::controller {

// Tells the client, by "RELOAD_MISSION", when an answer's server events ask
// for the missions to be loaded again.
class MissionRelay {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::MissionRelay";
    void updateOnAMFEvents(const platform::base::Value& events);
};

}  // namespace services::modelService::controller
