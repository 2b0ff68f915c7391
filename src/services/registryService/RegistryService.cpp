/*
 * Runs the settings service from start-up to ready. init() makes the service known in the
 * accessor, builds the settings controller and starts the retrieval; the controller reaches the
 * device, the network events and the client registry only through the links from makeLinks(). When
 * it reports completion, the values are handed to the transport and the service reports ready.
 * Several links and the completion callback hold a plain this, so the controller must not outlive
 * the service, which owns it.
 */
#include "services/registryService/RegistryService.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "services/deviceDataService/DeviceDataServiceEvent.hpp"
#include "services/registryService/ServiceUtilityAccessor.hpp"
#include "services/registryService/settingSource/AMFSettings.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/amf/registry/PRegistry.hpp"

namespace services::registryService {

using platform::base::Value;

// The registry gets the address of each pointer, not its present value, so the slots can be
// registered while they are still null.
void ServiceUtilityAccessor::registerSlots() {
    namespace reflect = platform::reflect;
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE),
          reflect::slot<interfaces::IRegistryService>("REGISTRY_SERVICE", &REGISTRY_SERVICE),
          reflect::slot<deviceDataService::IDeviceDataService>("DEVICE_DATA_SERVICE", &DEVICE_DATA_SERVICE)}});
}

RegistryService::RegistryService() : ServiceBase(QUALIFIED_NAME) { setServiceVersion(VERSION); }

RegistryService::~RegistryService() {
    unload();
    if (clientRegistryCall_) clientRegistryCall_->cleanup();
    // Cleared only if it still points here, so that another instance which has since run init()
    // stays registered.
    if (ServiceUtilityAccessor::REGISTRY_SERVICE == this) ServiceUtilityAccessor::REGISTRY_SERVICE = nullptr;
}

void RegistryService::init() {
    ServiceUtilityAccessor::REGISTRY_SERVICE = this;
    controller_ = std::make_unique<controller::SettingsController>(
        coreRef(), [this] { onSettingsComplete(); }, makeLinks());
    // Must come before the retrieval starts: onSettingsComplete reads its values through
    // constants_, and completion may be reported before rerieveSettings returns.
    constants_.setController(controller_.get());
    controller_->rerieveSettings();
}

void RegistryService::unload() {
    // Does nothing before init(), when there is no controller yet.
    if (controller_) controller_->amfSettings().cleanup();
}

void RegistryService::onSettingsComplete() {
    if (auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE) {
        // Set before readyCallback(), so that whoever acts on ready finds the transport filled in.
        // This also replaces the API domain that callClientRegistry set to the configuration URL.
        transport->setApiDomain(constants_.API_URL());
        transport->setKey(constants_.KEY());
        transport->setToken(constants_.TOKEN());
        transport->setUserName(constants_.USERNAME());
    }
    readyCallback();
}

controller::RegistryLinks RegistryService::makeLinks() {
    controller::RegistryLinks links;
    links.isDevice = [] {
        auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
        // The fallbacks differ without a device service: the program counts as running on a
        // device, but the network counts as unavailable.
        return device ? device->isDevice() : true;
    };
    links.isNetworkAvailable = [] {
        auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
        return device && device->isNetworkAvailable();
    };
    links.addNetworkListener = [this](std::function<void()> onChange) {
        auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE;
        // One listener at most: while one is registered, a further request is ignored and its
        // onChange is not kept.
        if (!device || listeningForNetwork_) return;
        networkListener_ = platform::events::Listener([onChange](platform::events::Event&) { onChange(); });
        device->addEventListener(deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE, networkListener_);
        listeningForNetwork_ = true;
    };
    links.removeNetworkListener = [this] {
        if (!listeningForNetwork_) return;
        // Cleared before the device service is looked up, so a later addNetworkListener works even
        // if the service was gone at this point.
        listeningForNetwork_ = false;
        if (auto* device = ServiceUtilityAccessor::DEVICE_DATA_SERVICE)
            device->removeEventListener(deviceDataService::DeviceDataServiceEvent::NETWORK_STATUS_CHANGE,
                                        networkListener_);
    };
    links.newRequestRecord = [] {
        return Value(std::make_shared<utilities::pObjectLibrary::amf::registry::PRegistry>());
    };
    links.callClientRegistry = [this](const std::optional<std::string>& configurationURL, const Value& record,
                                      controller::RegistryLinks::ReplyCallback onReply,
                                      std::function<void()> onError) {
        auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
        if (!transport || !configurationURL) {
            // No transport or no endpoint: go on without server values.
            traceOut("(getClientRegistry) no endpoint for the client registry");
            // Runs before callClientRegistry returns, unlike an error that comes with a reply, so
            // the caller must be ready for both.
            onError();
            return;
        }
        auto call = transport->amfServiceObject();
        if (!call) {
            onError();
            return;
        }
        // One registry call is kept at a time; an earlier one is cleaned up before the new one
        // takes its place.
        if (clientRegistryCall_) clientRegistryCall_->cleanup();
        clientRegistryCall_ = call;
        transport->setApiDomain(configurationURL);
        call->setBaseUrl(configurationURL);
        // The callbacks are handed to the call object, so a strong pointer to it in them could
        // keep it alive through itself. The weak pointer to the service lets finish skip the reset
        // once the service has gone.
        std::weak_ptr<RegistryService> weak = weakAs<RegistryService>();
        std::weak_ptr<transportHTTPService::interfaces::ITransportAMFServiceObject> weakCall = call;
        auto finish = [weak, weakCall] {
            auto callObject = weakCall.lock();
            if (callObject) callObject->cleanup();  // deferred by the channel until the call has ended
            // A newer call may have taken the slot by now, so it is emptied only if it still holds
            // this call.
            if (auto self = weak.lock())
                if (callObject && self->clientRegistryCall_ == callObject) self->clientRegistryCall_.reset();
        };
        call->makeAMFRequestWithNoSession(
            settingSource::AMFSettings::CLIENT_REGISTRY_CALL,
            transportHTTPService::interfaces::AMFCallback(
                [finish, onReply](const transportHTTPService::AMFResponsePtr& reply) {
                    // Comes before onReply so that the slot is free again if the reply's handler
                    // starts another call.
                    finish();
                    // A missing reply is passed on as false with an empty Value, and does not go
                    // to onError.
                    onReply(reply != nullptr, reply ? reply->result : Value());
                }),
            transportHTTPService::interfaces::AMFCallback(
                [finish, onError](const transportHTTPService::AMFResponsePtr&) {
                    finish();
                    onError();
                }),
            {record});
    };
    return links;
}

}  // namespace services::registryService
