#pragma once
#include "core/interfaces/IServiceBase.hpp"
#include "services/deviceDataService/IDeviceAnswers.hpp"

namespace services::deviceDataService {

// What the framework knows of the device (IDeviceAnswers) and whether it is
// a desktop. Listen for "NETWORK_STATUS_CHANGE", "SCREEN_SIZE_CHANGE" and
// "ROTATE_FAILED_TO_COMPLETE", then read the fresh value.
class IDeviceDataService : public virtual core::interfaces::IServiceBase, public virtual IDeviceAnswers {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::IDeviceDataService";

    virtual bool isDesktop() = 0;
};

}  // namespace services::deviceDataService
