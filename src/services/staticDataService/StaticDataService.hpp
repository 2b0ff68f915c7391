#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/loop/Timer.hpp"
#include "platform/net/Http.hpp"
#include "serviceBase/ServiceBase.hpp"
#include "services/staticDataService/interfaces/IStaticDataService.hpp"
#include "services/staticDataService/models/CatalogueModels.hpp"

namespace services::staticDataService {

// The catalogue of item, pet and medallion descriptors (content name
// "StaticDataService"), ready at once. It starts from the catalogue shipped
// with the program ("catalogue/catalogue.json" in the application folder)
// and fetches the world server's ("<API domain>/catalogue.json") when a
// request names entries it lacks. Every checkMetaInformation gets its one
// "METADATA_PROCESSED" in request order: inside the call when the entries are
// there, else once a fetch begun after it has ended, and within FETCH_WAIT_MS
// of the call whatever happens; entries that could not be had read as none.
class StaticDataService : public serviceBase::ServiceBase, public virtual interfaces::IStaticDataService {
public:
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.staticDataService::StaticDataService";
    static constexpr const char* VERSION = "1.0.0 - the catalogue of items, pets and medallions";
    static constexpr const char* SHIPPED_CATALOGUE = "catalogue/catalogue.json";
    static constexpr const char* SERVER_CATALOGUE = "catalogue.json";
    static constexpr int FETCH_WAIT_MS = 10000;

    StaticDataService();
    ~StaticDataService() override;

    void init() override;
    int32_t nextRequestId() const override { return nextRequestId_; }
    void checkMetaInformation(const std::vector<int32_t>& itemIds, const std::vector<int32_t>& petIds = {},
                              const std::vector<int32_t>& medallionIds = {}) override;
    interfaces::IItemStaticModelPtr requestItem(int32_t descriptorId) override;
    const interfaces::IItemsDescription* getItemsDescription() const override { return &itemsView_; }
    const interfaces::IPetsDescription* getPetsDescription() const override;
    const interfaces::IMedallionsDescription* getMedallionsDescription() const override { return &medallionsView_; }

    models::Catalogue& catalogue() { return catalogue_; }
    // Adds a catalogue text (the format of models/CatalogueReader.hpp).
    bool addCatalogue(const std::string& text, std::string* error = nullptr);
    // The address of the server's catalogue; none: from the transport's API
    // domain.
    void setCatalogueUrl(std::optional<std::string> url) { catalogueUrl_ = std::move(url); }
    void setHttpClient(std::shared_ptr<platform::net::IHttpClient> client) { http_ = std::move(client); }
    size_t waitingRequests() const { return waiting_.size(); }
    size_t fetches() const { return fetches_; }

    static void registerPackage();

protected:
    // Raises "METADATA_PROCESSED" for the request.
    void answer(int32_t requestId);

private:
    struct Request {
        int32_t id;
        std::vector<int32_t> items, pets, medallions;
        double deadline;  // on the loop's clock: answered by then whatever happens
    };
    bool complete(const Request& r) const;
    void fetch();
    void onFetched(bool ok, const std::string& body);
    // Answers the requests at the front, in order, that are complete, past
    // their deadline or not above giveUpTo.
    void answerWaiting(int32_t giveUpTo);
    void armTimer();
    std::optional<std::string> serverCatalogueUrl() const;
    platform::net::IHttpClient& http();

    int32_t nextRequestId_ = 1;
    models::Catalogue catalogue_;
    models::ItemsView itemsView_{&catalogue_};
    models::PetsView petsView_{&catalogue_};
    models::MedallionsView medallionsView_{&catalogue_};
    std::deque<Request> waiting_;
    bool shippedLoaded_ = false;
    bool fetching_ = false;
    uint64_t fetchId_ = 0;
    int32_t fetchCovers_ = 0;  // the newest request made before the fetch began
    size_t fetches_ = 0;
    std::optional<std::string> catalogueUrl_;
    std::shared_ptr<platform::net::IHttpClient> http_;
    std::shared_ptr<platform::loop::Timer> waitTimer_;
    platform::events::Listener waitListener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services::staticDataService
