// The world model's own remote calls and blank records.
#include <gtest/gtest.h>

#include "ModelKit.hpp"
#include "services/modelService/ModelService.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/modelService/transport/TransportHandler.hpp"
#include "services/transportHTTPService/proxies/AMFServerProxy.hpp"
#include "support/WorldModelKit.hpp"

namespace {

using namespace modelkit;
using platform::reflect::TypeName;
using services::modelService::transport::AMFObjectFactory;
using services::modelService::transport::TransportHandler;
namespace records = services::modelService::records;

}  // namespace

// Three calls go out through the handler, and the loopback server records what they carried. The
// session comes first in the arguments, so a method's own arguments start at index 1.
TEST(TransportHandler, OneHandlerUntilItIsCleanedUpAndTheCallsItSends) {
    testsupport::WorldModelKit kit;
    kit.server.addAccount({7, "tumlet", "pw", "tok", 0});
    // The calls of other parts of the world model: answered with the session.
    for (const char* method : {"ModelService.interact", "RoomService.load", "PetService.setActive"})
        kit.server.on(method, [](worldserver::WorldServer&, const worldserver::WorldServer::Call& c,
                                 worldserver::WorldServer::Account* a, Value& reply) {
            // The answer echoes the session the call came with; when a is null it gets none.
            if (a) reply.set("session", c.args[0]);
            return true;
        });
    ASSERT_TRUE(kit.start());
    ASSERT_TRUE(kit.logIn("tumlet", "pw"));
    // The address is compared while this handler lives. After cleanup() below it dangles, and a
    // new handler could land on the same address, so the end of the test asks exists() instead.
    auto* first = &TransportHandler::getInstance();
    EXPECT_EQ(&TransportHandler::getInstance(), first);

    bool called = false;
    // One callback fills both callback slots, so called shows whether either of them ran.
    TransportHandler::AMFCallback never([&](const services::transportHTTPService::AMFResponsePtr&) { called = true; });
    TransportHandler::getInstance().logPAPIPetInteraction(never, never, std::static_pointer_cast<records::IPModel>(pet(9, 40)),
                                                          Value("hug"), AMFObjectFactory::getPItem(1200));
    TransportHandler::getInstance().getCurrentRoomData(nullptr, nullptr);
    TransportHandler::getInstance().setActivePet(nullptr, nullptr, 9);
    // The server can count the call before its answer is back; waiting for the wire to be free as
    // well covers the answer.
    ASSERT_TRUE(kit.waitFor([&] {
        return kit.server.callsOf("PetService.setActive") == 1 &&
               !services::transportHTTPService::proxies::AMFServerProxy::callOnWire();
    }));
    kit.settle();
    EXPECT_FALSE(called);
    auto interact = kit.server.callsTo("ModelService.interact").at(0);
    // The session, the pet, the text and the item.
    ASSERT_EQ(interact.args.size(), 4u);
    EXPECT_EQ(interact.args[2].asString(), "hug");
    auto room = kit.server.callsTo("RoomService.load").at(0);
    ASSERT_EQ(room.args.size(), 2u);
    // The second argument is sent as null, not left out, and the null callbacks did not stop the
    // call.
    EXPECT_TRUE(room.args[1].isNull());
    EXPECT_EQ(kit.server.callsTo("PetService.setActive").at(0).args.at(1).toInt32(), 9);

    TransportHandler::cleanup();
    // exists() looks without creating; getInstance() then makes a handler again.
    EXPECT_FALSE(TransportHandler::exists());
    TransportHandler::getInstance();
    EXPECT_TRUE(TransportHandler::exists());
}

TEST(AMFObjectFactory, BlankEntriesAndPlacementRecords) {
    auto room = AMFObjectFactory::getBlankContainerEntry(TypeName{records::IPRoom::QUALIFIED_NAME});
    auto roomRecord = Value(room->getEntry()).asRefOf<records::IPRoom>();
    // asRefOf gives null for an entry of another type, so the type is settled before the contents
    // are read.
    ASSERT_NE(roomRecord, nullptr);
    ASSERT_NE(roomRecord->getContents(), nullptr);
    EXPECT_TRUE(roomRecord->getContents()->empty());
    EXPECT_NE(Value(AMFObjectFactory::getBlankContainerEntry(TypeName{records::IPRoomDoor::QUALIFIED_NAME})->getEntry())
                  .asRefOf<records::IPRoomDoor>(),
              nullptr);
    // For a type it has no blank of, the factory still returns a container entry, with null
    // inside: callers must test getEntry(), not the result.
    EXPECT_EQ(AMFObjectFactory::getBlankContainerEntry(TypeName{records::IPPet::QUALIFIED_NAME})->getEntry(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<records::IPIsoPosition>(
                  AMFObjectFactory::getBlankEntryData(TypeName{records::IPIsoPosition::QUALIFIED_NAME})),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<records::IP2dPosition>(
                  AMFObjectFactory::getBlankEntryData(TypeName{"com.pomarly.utilities.pObjectLibrary.interfaces.amf.object.containerEntryData.IP2dPosition"})),
              nullptr);
    // Here the unsupported type gives null itself, unlike the container entry above.
    EXPECT_EQ(AMFObjectFactory::getBlankEntryData(TypeName{records::IPItem::QUALIFIED_NAME}), nullptr);
    EXPECT_EQ(AMFObjectFactory::getPItem(5)->getDescriptorId(), 5);
}
