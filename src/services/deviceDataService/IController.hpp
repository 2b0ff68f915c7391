#pragma once
#include <string>

#include "services/deviceDataService/IDeviceAnswers.hpp"

namespace services::deviceDataService {

// Answers the device data service's questions for one kind of client.
class IController : public virtual IDeviceAnswers {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.deviceDataService::IController";

    virtual void setReady() = 0;
    virtual std::string deviceOS() = 0;
};

}  // namespace services::deviceDataService
