#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "serviceBase/ServiceBase.hpp"
#include "services/staticDataService/interfaces/IStaticDataService.hpp"
#include "services/staticDataService/models/CatalogueModels.hpp"

namespace services::staticDataService {

// The catalogue of item, pet and medallion descriptors (content name
// "StaticDataService"). Ready at once.
class StaticDataService : public serviceBase::ServiceBase, public virtual interfaces::IStaticDataService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService::StaticDataService";
    static constexpr const char* VERSION = "1.0.0 - the catalogue of items, pets and medallions";

    StaticDataService();
    ~StaticDataService() override;

    int32_t nextRequestId() const override { return nextRequestId_; }
    void checkMetaInformation(const std::vector<int32_t>& itemIds, const std::vector<int32_t>& petIds = {},
                              const std::vector<int32_t>& medallionIds = {}) override;
    interfaces::IItemStaticModelPtr requestItem(int32_t descriptorId) override;
    const interfaces::IItemsDescription* getItemsDescription() const override { return &itemsView_; }
    const interfaces::IPetsDescription* getPetsDescription() const override;
    const interfaces::IMedallionsDescription* getMedallionsDescription() const override { return &medallionsView_; }

    models::Catalogue& catalogue() { return catalogue_; }

    static void registerPackage();

protected:
    // Raises "METADATA_PROCESSED" for the request.
    void answer(int32_t requestId);

    int32_t nextRequestId_ = 1;
    models::Catalogue catalogue_;
    models::ItemsView itemsView_{&catalogue_};
    models::PetsView petsView_{&catalogue_};
    models::MedallionsView medallionsView_{&catalogue_};
};

}  // namespace services::staticDataService
