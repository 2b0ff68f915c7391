#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/interfaces/IServiceBase.hpp"
#include "services/staticDataService/interfaces/IItemStaticModel.hpp"
#include "services/staticDataService/interfaces/IPetStaticModel.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/staticData/modelDescriptor/IPMedallionDescriptor.hpp"

namespace services::staticDataService::interfaces {

// The items of the catalogue, by descriptor id.
class IItemsDescription {
public:
    virtual ~IItemsDescription() = default;
    virtual IItemStaticModelPtr getItemById(int32_t descriptorId) const = 0;
};

// The kinds of pet of the catalogue, by class id.
class IPetsDescription {
public:
    virtual ~IPetsDescription() = default;
    virtual IPetStaticModelPtr getItemById(int32_t classId) const = 0;
};

// The medallions of the catalogue, by descriptor id.
class IMedallionsDescription {
public:
    virtual ~IMedallionsDescription() = default;
    virtual std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::staticData::modelDescriptor::IPMedallionDescriptor>
    getItemById(int32_t descriptorId) const = 0;
};

// The world client's catalogue of item, pet and medallion descriptors.
// checkMetaInformation makes sure the named entries are there and then
// raises one "METADATA_PROCESSED" (CatalogueReceivedEvent) carrying the
// request id that nextRequestId gave just before the call; the event may
// come inside the call, and it always comes, within a bounded time, also
// when entries cannot be had (they then read as none).
class IStaticDataService : public virtual core::interfaces::IServiceBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService.interfaces::IStaticDataService";

    virtual int32_t nextRequestId() const = 0;
    virtual void checkMetaInformation(const std::vector<int32_t>& itemIds, const std::vector<int32_t>& petIds = {},
                                      const std::vector<int32_t>& medallionIds = {}) = 0;
    // The item's entry, or null when the catalogue has none.
    virtual IItemStaticModelPtr requestItem(int32_t descriptorId) = 0;
    // Never null.
    virtual const IItemsDescription* getItemsDescription() const = 0;
    // Null while the catalogue holds no pets.
    virtual const IPetsDescription* getPetsDescription() const = 0;
    // Never null.
    virtual const IMedallionsDescription* getMedallionsDescription() const = 0;
};

}  // namespace services::staticDataService::interfaces
