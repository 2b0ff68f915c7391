#include "services/staticDataService/StaticDataService.hpp"

#include "platform/reflect/ClassRegistry.hpp"
#include "services/staticDataService/events/CatalogueReceivedEvent.hpp"

namespace services::staticDataService {

namespace reflect = platform::reflect;

void StaticDataService::registerPackage() {
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<StaticDataService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IStaticDataService::QUALIFIED_NAME}));
}

StaticDataService::StaticDataService() : ServiceBase(QUALIFIED_NAME) { setServiceVersion(VERSION); }
StaticDataService::~StaticDataService() = default;

void StaticDataService::checkMetaInformation(const std::vector<int32_t>&, const std::vector<int32_t>&,
                                             const std::vector<int32_t>&) {
    answer(nextRequestId_++);
}

void StaticDataService::answer(int32_t requestId) {
    dispatchEvent(std::make_shared<events::CatalogueReceivedEvent>(
        coreRef(), serviceName(), events::CatalogueReceivedEvent::METADATA_PROCESSED, requestId));
}

interfaces::IItemStaticModelPtr StaticDataService::requestItem(int32_t descriptorId) {
    return catalogue_.item(descriptorId);
}

const interfaces::IPetsDescription* StaticDataService::getPetsDescription() const {
    return catalogue_.pets.empty() ? nullptr : &petsView_;
}

}  // namespace services::staticDataService
