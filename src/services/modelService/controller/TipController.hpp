#pragma once
#include "platform/base/Value.hpp"

namespace services::modelService::controller {

// Turns the pet tip events of server answers, and plain tip objects, into
// "PET_TIP" events.
class TipController {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.controller::TipController";
    void updateOnAMFEvents(const platform::base::Value& events);
    // tipObj: {tip, icon} or {tip, iconType, iconName}.
    void doBasicTip(const platform::base::Value& tipObj);
};

}  // namespace services::modelService::controller
