/*
 * Answers requests for catalogue entries, strictly in the order they were made. A request whose
 * entries are present is answered at once if nobody waits; otherwise it joins a queue. The queue
 * is looked at again when the shipped file has been read, when a server fetch ends and when the
 * timer of the front request fires, and these all go through answerWaiting. One fetch runs at a
 * time, and none starts before the shipped file has been tried.
 */
#include "services/staticDataService/StaticDataService.hpp"

#include <algorithm>

#include "base/Report.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/loop/EventLoop.hpp"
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
    // Callbacks hold only a weak reference to alive_. Once the service's members are gone, lock
    // gives null and the callback returns before it touches this.
    std::weak_ptr<bool> alive = alive_;
    waitListener_ = platform::events::Listener([this, alive](platform::events::Event&) {
        if (!alive.lock()) return;
        Report::TRACE_INFO(this, "(checkMetaInformation) the catalogue did not come in time; missing entries read as none");
        // Ids start at 1, so 0 gives up on no request by its id; only expired or complete ones at
        // the front are answered.
        answerWaiting(0);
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
    // The shared client is taken at first use, unless setHttpClient has supplied one before.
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
                                    // Set after a failed read too, since fetches are held back
                                    // until then. The call below answers what the file completed
                                    // and starts a fetch if requests remain.
                                    shippedLoaded_ = true;
                                    answerWaiting(0);
                                });
    ServiceBase::init();
}

bool StaticDataService::addCatalogue(const std::string& text, std::string* error) {
    return models::readCatalogue(text, catalogue_, error);
}

// Empty lists pass, so a request that names no entries counts as complete.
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
    // The request takes the number that nextRequestId showed just before the call: the first gets
    // 1 and leaves 2 for the next.
    Request r{nextRequestId_++, itemIds, petIds, medallionIds,
              platform::loop::EventLoop::instance().now() + FETCH_WAIT_MS};
    // With others waiting, even a complete request must queue, or its answer would overtake
    // theirs.
    if (waiting_.empty() && complete(r)) {
        answer(r.id);
        return;
    }
    waiting_.push_back(std::move(r));
    // The timer follows the front request only, so a request that joins behind others leaves it
    // alone.
    if (waiting_.size() == 1) armTimer();
    if (shippedLoaded_) fetch();
}

void StaticDataService::armTimer() {
    if (!waitTimer_) {
        waitTimer_ = std::make_shared<platform::loop::Timer>(FETCH_WAIT_MS, 1);
        waitTimer_->addEventListener(platform::loop::TimerEvent::TIMER, waitListener_);
    }
    waitTimer_->stop();
    // A front request made at 2000 has its deadline at 12000; armed at 5000, the timer runs for
    // 7000. A deadline already past gives 0 rather than a negative delay.
    if (waiting_.empty()) return;
    // The first request's own deadline; those behind it are no earlier.
    waitTimer_->setDelay(std::max(0.0, waiting_.front().deadline - platform::loop::EventLoop::instance().now()));
    waitTimer_->reset();
    waitTimer_->start();
}

std::optional<std::string> StaticDataService::serverCatalogueUrl() const {
    // An address set by setCatalogueUrl wins over the transport's domain.
    if (catalogueUrl_) return catalogueUrl_;
    auto* transport = ServiceUtilityAccessor::TRANSPORT_HTTP_SERVICE;
    if (!transport || !transport->apiDomain() || transport->apiDomain()->empty()) return std::nullopt;
    std::string base = *transport->apiDomain();
    // A domain ending in "/api" and one ending in "/api/" both give "/api/catalogue.json".
    if (base.back() != '/') base += '/';
    return base + SERVER_CATALOGUE;
}

void StaticDataService::fetch() {
    if (fetching_) return;
    auto url = serverCatalogueUrl();
    if (!url) {
        // With no address nothing more can be had, so every request made so far is given up.
        // Requests that listeners add meanwhile are handled by the fetch call at the end of
        // answerWaiting.
        answerWaiting(nextRequestId_ - 1);
        return;
    }
    fetching_ = true;
    // If the next id is 4 when the fetch begins, it covers requests up to 3. Request 4, made while
    // it runs, is not given up when it ends.
    fetchCovers_ = nextRequestId_ - 1;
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
    // Cleared before answerWaiting, which may need to start the next fetch; fetch returns at once
    // while this is set.
    fetching_ = false;
    std::string why = ok ? std::string() : std::string("no answer");
    if (!ok || !addCatalogue(body, &why)) Report::TRACE_INFO(this, "(fetch) the server's catalogue could not be read:", why);
    // What the server's catalogue lacks stays missing: every request made
    // before this fetch began is answered now. Later ones had no fetch of
    // their own yet.
    answerWaiting(fetchCovers_);
}

void StaticDataService::answerWaiting(int32_t giveUpTo) {
    // Requests that a listener makes while these are answered are not among
    // them: each waits for its own entries (and fetch) in turn.
    int32_t last = waiting_.empty() ? 0 : waiting_.back().id;
    double now = platform::loop::EventLoop::instance().now();
    while (!waiting_.empty()) {
        const Request& r = waiting_.front();
        // The loop stops at the first request that can't be answered. With 3, 4 and 5 waiting,
        // giveUpTo 3 and 4 still incomplete and in time, only 3 is answered; 5 stays behind 4 even
        // if complete.
        if (r.id > last || !(r.id <= giveUpTo || r.deadline <= now || complete(r))) break;
        // The id is copied and the request removed before the answer goes out: r is invalid after
        // the pop, and a listener may call checkMetaInformation and change the queue.
        int32_t id = r.id;
        waiting_.pop_front();
        answer(id);
    }
    armTimer();
    // Whatever is left gets a fetch of its own; if one is already running, this does nothing.
    if (!waiting_.empty() && shippedLoaded_) fetch();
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
