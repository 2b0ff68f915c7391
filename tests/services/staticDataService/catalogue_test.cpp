// The catalogue: its text, the shipped catalogue, the server's, and one
// "METADATA_PROCESSED" per request within a bounded time.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "core/Core.hpp"
#include "platform/fs/FileSystem.hpp"
#include "platform/testing/ManualClock.hpp"
#include "services/eventDispatcherService/EventDispatcherService.hpp"
#include "services/staticDataService/StaticDataService.hpp"
#include "services/staticDataService/events/CatalogueReceivedEvent.hpp"
#include "services/staticDataService/models/CatalogueReader.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/IPIsoItem.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/decoration/isoItem/interactiveItem/IPInteractiveItem.hpp"

namespace {

using services::staticDataService::StaticDataService;
using services::staticDataService::models::Catalogue;
namespace deco = utilities::pObjectLibrary::interfaces::amf::decoration;

struct Service : ::testing::Test {
    platform::testing::ManualClock clock;
    std::shared_ptr<core::Core> core = std::make_shared<core::Core>();
    std::shared_ptr<StaticDataService> service;
    testsupport::LoopbackHttpServer http;
    // Guards the served text, which the test changes while the server's handler may be reading it.
    std::mutex servedMutex;
    std::string served = R"({"items": [{"descriptorId": 9001, "name": "Lamp", "typeId": 2, "value": 5}]})";
    void serve(std::string text) {
        std::lock_guard<std::mutex> lock(servedMutex);
        served = std::move(text);
    }
    // Atomic because the test sets it and the request handler reads it. While it is true, a
    // request is parked until http.release().
    std::atomic<bool> hold{false};
    std::vector<int32_t> answered;
    // Keeps request ids in the order they were answered, which is what the tests compare.
    platform::events::Listener onProcessed{[this](platform::events::Event& e) {
        answered.push_back(static_cast<services::staticDataService::events::CatalogueReceivedEvent&>(e).requestId());
    }};

    void SetUp() override {
        // Lets each test construct its services anew in the same process.
        serviceBase::ServiceBase::resetConstructedForTests();
        platform::fs::setApplicationDirectory(TUMLET_DATA_DIR);
        http.get("/catalogue.json", [this](const httplib::Request&, httplib::Response& res) {
            // The wait comes before the lock, so a parked request does not block a test that calls
            // serve().
            if (hold) http.waitForRelease();
            std::lock_guard<std::mutex> lock(servedMutex);
            res.set_content(served, "application/json");
        });
        http.start(0);
        // The dispatcher is registered and initialised before the data service is even built, so
        // it is there when that service starts.
        core->services["EventDispatcherService"] = std::make_shared<services::eventDispatcherService::EventDispatcherService>();
        core->services["EventDispatcherService"]->setBaseProperties(core.get(), "EventDispatcherService", 0);
        core->services["EventDispatcherService"]->coreInit();
        service = std::make_shared<StaticDataService>();
        core->services["StaticDataService"] = service;
        service->setBaseProperties(core.get(), "StaticDataService", 1);
        service->coreInit();
        // The address and the listener are set before init, so nothing that init starts can run
        // without them.
        service->setCatalogueUrl(http.url("/catalogue.json"));
        service->addEventListener("METADATA_PROCESSED", onProcessed);
        service->init();
    }
    void TearDown() override {
        // The listener is a member of the fixture and captures it, so it is taken off the service
        // before the fixture goes away.
        service->removeEventListener("METADATA_PROCESSED", onProcessed);
        http.stop();
        platform::fs::setApplicationDirectory({});
    }
};

}  // namespace

TEST(CatalogueText, EntriesAndTheirDecoratingPropertiesByTheLastPartOfTheirKey) {
    Catalogue c;
    std::string error;
    ASSERT_TRUE(services::staticDataService::models::readCatalogue(R"({
        "items": [{"descriptorId": 10, "name": "Chair", "typeId": 2, "value": 30,
                   "properties": [{"key": "IPIsoItem.IPInteractiveItem", "action": "sit", "width": 2},
                                  {"key": "IPColour", "value": 16711680},
                                  {"key": "IPNoSuchThing"}]},
                  {"name": "no id"}, 7],
        "pets": [{"classId": 40, "skeletonId": 3, "petSpeciesId": 13, "waterPet": true,
                  "adjustmentInterval": {"sleep": {"energy": {"value": 2, "timer": 30}}}}],
        "medallions": [{"descriptorId": 500, "associatedPetDescriptor": 40}, {"descriptorId": 501}]})",
                                                                   c, &error))
        << error;
    // Of the three entries only the chair counts: the one without a descriptorId and the bare
    // number 7 are skipped, and reading still succeeds.
    ASSERT_EQ(c.items.size(), 1u);
    auto chair = c.item(10);
    EXPECT_EQ(chair->name(), "Chair");
    EXPECT_EQ(chair->typeId(), 2);
    auto interactive = std::dynamic_pointer_cast<deco::isoItem::interactiveItem::IPInteractiveItem>(
        chair->getDecoratedProperty("IPInteractiveItem"));
    ASSERT_NE(interactive, nullptr);
    EXPECT_EQ(interactive->getAction(), std::optional<std::string>("sit"));
    EXPECT_EQ(interactive->getWidth(), 2);
    // The key "IPIsoItem.IPInteractiveItem" yields one property, found under its last part; the
    // first part gives no entry of its own.
    EXPECT_EQ(chair->getDecoratedProperty("IPIsoItem"), nullptr);  // the key's last part names it
    EXPECT_NE(chair->getDecoratedProperty("IPColour"), nullptr);
    // An unknown property name is dropped without failing the item or the catalogue.
    EXPECT_EQ(chair->getDecoratedProperty("IPNoSuchThing"), nullptr);
    auto pet = c.pet(40);
    EXPECT_EQ(pet->petSpeciesId(), 13);
    EXPECT_TRUE(pet->isWaterPet());
    EXPECT_EQ(pet->adjustmentInterval().get("sleep").get("energy").get("timer").toInt32(), 30);
    // Medallion 500 names pet 40 as its associated pet and 501 names none, so only the first has a
    // descriptor to return.
    EXPECT_NE(c.medallion(500)->getAssociatedPetDescriptor(), nullptr);
    EXPECT_EQ(c.medallion(501)->getAssociatedPetDescriptor(), nullptr);

    // The last two are valid JSON but not objects. A failed read leaves the catalogue as it was,
    // still with its one item.
    for (const char* bad : {"not json", "[1, 2]", "null"}) {
        EXPECT_FALSE(services::staticDataService::models::readCatalogue(bad, c, &error)) << bad;
        EXPECT_EQ(c.items.size(), 1u);
    }
}

TEST_F(Service, HeldEntriesAreAnsweredInsideTheCallOthersAfterTheServersCatalogue) {
    // The shipped catalogue is not there straight after init, so the clock runs until one of its
    // entries can be found.
    ASSERT_TRUE(clock.runUntil([&] { return service->requestItem(1200) != nullptr; }));  // the shipped catalogue
    // Reads the id that the next check will use without taking it, as the answer below carries
    // this same id.
    int32_t first = service->nextRequestId();
    service->checkMetaInformation({1200});
    EXPECT_EQ(answered, (std::vector<int32_t>{first}));

    service->checkMetaInformation({9001});  // on the server only
    // Item 1200 could be answered at once, but the request before it is still open. Answers keep
    // the order of the requests, so this one waits.
    service->checkMetaInformation({1200});  // held, but answered in turn
    EXPECT_EQ(answered.size(), 1u);
    ASSERT_TRUE(clock.runUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered, (std::vector<int32_t>{first, first + 1, first + 2}));
    EXPECT_EQ(service->requestItem(9001)->name(), "Lamp");

    // What the server lacks too reads as none, and the request still ends.
    service->checkMetaInformation({424242}, {}, {});
    ASSERT_TRUE(clock.runUntil([&] { return answered.size() == 4; }));
    EXPECT_EQ(service->requestItem(424242), nullptr);
    // One fetch for 9001 and one for 424242. The queued request for 1200 needed none of its own.
    EXPECT_EQ(service->fetches(), 2u);
}

TEST_F(Service, ARequestEndsWithinItsWaitWhenTheServerDoesNotAnswer) {
    ASSERT_TRUE(clock.runUntil([&] { return service->requestItem(1200) != nullptr; }));
    // Set after the shipped catalogue is in, so the request below is the one that gets parked.
    hold = true;
    service->checkMetaInformation({9001});
    // Stops 100 ms short of the limit, where the request must still be open. The next 200 ms cross
    // it, and the request is answered without the server.
    clock.advance(StaticDataService::FETCH_WAIT_MS - 100);
    EXPECT_TRUE(answered.empty());
    clock.advance(200);
    EXPECT_EQ(answered.size(), 1u);
    // Frees the parked handler, which would otherwise still be waiting when the server is stopped.
    http.release();

    // A server that is gone: the request ends as soon as the fetch fails.
    http.stop();
    // The earlier timeout does not block later requests: this one gets its own answer, the second
    // in the list.
    service->checkMetaInformation({9002});
    ASSERT_TRUE(clock.runUntil([&] { return answered.size() == 2; }));
}

TEST_F(Service, ARequestMadeWhileAnotherIsAnsweredWaitsForItsOwnFetch) {
    ASSERT_TRUE(clock.runUntil([&] { return service->requestItem(1200) != nullptr; }));
    // Answering the first request leads its listener to ask for an entry
    // that the server has only by now (as the router does with the answer
    // queued behind).
    bool heldWhenAnswered = false;
    // Relies on onProcessed having been added first, in SetUp: it has already stored the id when
    // this listener runs, so a size of 1 means the first answer is being delivered.
    platform::events::Listener next([&](platform::events::Event&) {
        if (answered.size() == 1) {
            serve(R"({"items": [{"descriptorId": 9002, "name": "Rug", "typeId": 2, "value": 1}]})");
            // Called from inside the delivery of the first answer. The catalogue just fetched
            // predates the new text, so it cannot settle this request; a second fetch has to.
            service->checkMetaInformation({9002});
        } else if (answered.size() == 2) {
            // Looked up during the second answer, because the entry must be held by the time its
            // listeners hear of it, not some time later.
            heldWhenAnswered = service->requestItem(9002) != nullptr;
        }
    });
    service->addEventListener("METADATA_PROCESSED", next);
    service->checkMetaInformation({9001});
    ASSERT_TRUE(clock.runUntil([&] { return answered.size() == 2; }));
    service->removeEventListener("METADATA_PROCESSED", next);
    EXPECT_TRUE(heldWhenAnswered);
    EXPECT_EQ(service->fetches(), 2u);
    // The second text no longer contains the lamp, so finding it shows that a fetch adds to the
    // held entries and does not replace them.
    EXPECT_EQ(service->requestItem(9001)->name(), "Lamp");
}
