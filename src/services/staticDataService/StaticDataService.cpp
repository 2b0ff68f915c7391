#include "services/staticDataService/StaticDataService.hpp"

#include "base/Report.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "services/staticDataService/ServiceUtilityAccessor.hpp"
#include "services/staticDataService/events/CatalogueReceivedEvent.hpp"
#include "services/staticDataService/models/CatalogueReader.hpp"

namespace services::staticDataService {

namespace reflect = platform::reflect;
using base::Report;

void ServiceUtilityAccessor::registerSlots() {
    reflect::ClassRegistry::instance().registerAccessor(
        {QUALIFIED_NAME,
         {reflect::slot<transportHTTPService::interfaces::ITransportHTTPService>("TRANSPORT_HTTP_SERVICE",
                                                                                 &TRANSPORT_HTTP_SERVICE)}});
}

void StaticDataService::registerPackage() {
    ServiceUtilityAccessor::registerSlots();
    reflect::ClassRegistry::instance().registerClass(reflect::classInfo<StaticDataService>(
        {serviceBase::ServiceBase::QUALIFIED_NAME}, {interfaces::IStaticDataService::QUALIFIED_NAME}));
}

StaticDataService::StaticDataService() : ServiceBase(QUALIFIED_NAME) {
    setServiceVersion(VERSION);
    std::weak_ptr<bool> alive = alive_;
    waitListener_ = platform::events::Listener([this, alive](platform::events::Event&) {
        if (!alive.lock()) return;
        Report::TRACE_INFO(this, "(checkMetaInformation) the catalogue did not come in time; missing entries read as none");
        answerWaiting(true);
    });
}

StaticDataService::~StaticDataService() {
    *alive_ = false;
    if (fetching_ && http_) http_->cancel(fetchId_);
    if (waitTimer_) {
        waitTimer_->stop();
        waitTimer_->removeEventListener(platform::loop::TimerEvent::TIMER, waitListener_);
    }
}

platform::net::IHttpClient& StaticDataService::http() {
    if (!http_) http_ = platform::net::HttpClient::shared();
    return *http_;
}

void StaticDataService::init() {
    std::weak_ptr<bool> alive = alive_;
    platform::fs::readFileAsync(platform::fs::applicationDirectory() / SHIPPED_CATALOGUE,
                                [this, alive](std::optional<platform::fs::Bytes> bytes, std::string error) {
                                    if (!alive.lock()) return;
                                    std::string why = error;
                                    if (!bytes || !addCatalogue(std::string(bytes->begin(), bytes->end()), &why))
                                        Report::TRACE_INFO(this, "(init) no shipped catalogue:", why);
                                    shippedLoaded_ = true;
                                    answerWaiting(false);
                                    if (!waiting_.empty()) fetch();
                                });
    ServiceBase::init();
}

bool StaticDataService::addCatalogue(const std::string& text, std::string* error) {
    return models::readCatalogue(text, catalogue_, error);
}

bool StaticDataService::complete(const Request& r) const {
    for (int32_t id : r.items)
        if (!catalogue_.hasItem(id)) return false;
    for (int32_t id : r.pets)
        if (!catalogue_.hasPet(id)) return false;
    for (int32_t id : r.medallions)
        if (!catalogue_.hasMedallion(id)) return false;
    return true;
}

void StaticDataService::checkMetaInformation(const std::vector<int32_t>& itemIds, const std::vector<int32_t>& petIds,
                                             const std::vector<int32_t>& medallionIds) {
    Request r{nextRequestId_++, itemIds, petIds, medallionIds};
    if (waiting_.empty() && complete(r)) {
        answer(r.id);
        return;
    }
    waiting_.push_back(std::move(r));
    if (!waitTimer_) {
        waitTimer_ = std::make_shared<platform::loop::Timer>(FETCH_WAIT_MS, 1);
        waitTimer_->addEventListener(platform::loop::TimerEvent::TIMER, waitListener_);
    }
    if (!waitTimer_->running()) {
        waitTimer_->reset();
        waitTimer_->start();
    }
    if (shippedLoaded_) fetch();
}

std::optional<std::string> StaticDataService::serverCatalogueUrl() const {
    if (catalogueUrl_) return catalogueUrl_;
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport || !transport->apiDomain() || transport->apiDomain()->empty()) return std::nullopt;
    std::string base = *transport->apiDomain();
    if (base.back() != '/') base += '/';
    return base + SERVER_CATALOGUE;
}

void StaticDataService::fetch() {
    if (fetching_) return;
    auto url = serverCatalogueUrl();
    if (!url) {
        answerWaiting(true);
        return;
    }
    fetching_ = true;
    ++fetches_;
    std::weak_ptr<bool> alive = alive_;
    auto request = platform::net::HttpRequest::get(*url);
    request.timeoutMs = FETCH_WAIT_MS;
    fetchId_ = http().send(std::move(request), [this, alive](const platform::net::HttpResponse& r) {
        if (!alive.lock()) return;
        onFetched(r.ok() && r.status == 200, r.body);
    });
}

void StaticDataService::onFetched(bool ok, const std::string& body) {
    fetching_ = false;
    std::string why = ok ? std::string() : std::string("no answer");
    if (!ok || !addCatalogue(body, &why)) Report::TRACE_INFO(this, "(fetch) the server's catalogue could not be read:", why);
    // What the server's catalogue lacks stays missing: every waiting request
    // is answered now.
    answerWaiting(true);
}

void StaticDataService::answerWaiting(bool all) {
    while (!waiting_.empty() && (all || complete(waiting_.front()))) {
        int32_t id = waiting_.front().id;
        waiting_.pop_front();
        answer(id);
    }
    if (waiting_.empty() && waitTimer_) waitTimer_->stop();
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
