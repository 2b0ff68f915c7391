#pragma once

namespace services::soundService {

// The sound package reaches no other service.
struct ServiceUtilityAccessor {
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.soundService::ServiceUtilityAccessor";
    static void registerSlots();
};

}  // namespace services::soundService
