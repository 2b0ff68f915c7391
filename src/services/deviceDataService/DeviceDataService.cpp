/*
 * Creates the device controller on first use and turns its callbacks into service events. init()
 * only tells the controller to get ready; the service itself becomes initialized later, when the
 * controller calls serviceInitialized().
 */
#include "services/deviceDataService/DeviceDataService.hpp"

#include "platform/device/Device.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/deviceDataService/MobileController.hpp"

namespace services::deviceDataService {

void DeviceDataService::registerPackage() {
    platform::reflect::ClassRegistry::instance().registerClass(platform::reflect::classInfo<DeviceDataService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {IDeviceDataService::QUALIFIED_NAME}));
}

DeviceDataService::DeviceDataService() : ServiceBase(QUALIFIED_NAME) {}

DeviceDataService::~DeviceDataService() = default;

// The HTTP client is fixed at this moment: the shared one is taken if none was set, and a client
// set later does not reach the controller already made.
IController& DeviceDataService::controller() {
    if (!controller_) {
        if (!http_) http_ = platform::net::HttpClient::shared();
        controller_ = std::make_unique<MobileController>(this, platform::device::device(), http_);
    }
    return *controller_;
}

// ServiceBase::init() is deliberately not called here, as that would announce the service before
// the controller is ready.
void DeviceDataService::init() { controller().setReady(); }

void DeviceDataService::serviceInitialized() { ServiceBase::init(); }

// This event carries a reference to the service, so a listener can ask for the new state; the two
// screen events below carry null.
void DeviceDataService::networkStatusChanged() {
    dispatchEvent(std::make_shared<DeviceDataServiceEvent>(coreRef(), serviceName(),
                                                           DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
                                                           base::refTo(this)));
}

void DeviceDataService::screenSizeChanged() {
    dispatchEvent(std::make_shared<DeviceDataServiceEvent>(coreRef(), serviceName(),
                                                           DeviceDataServiceEvent::SCREEN_SIZE_CHANGE, nullptr));
}

void DeviceDataService::rotationNotComplete() {
    dispatchEvent(std::make_shared<DeviceDataServiceEvent>(
        coreRef(), serviceName(), DeviceDataServiceEvent::ROTATE_FAILED_TO_COMPLETE, nullptr));
}

}  // namespace services::deviceDataService
