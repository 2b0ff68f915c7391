#pragma once
#include <cstdint>
#include <memory>

#include "platform/reflect/Record.hpp"
#include "services/modelService/interfaces/Records.hpp"

namespace services::modelService::transport {

// Blank server records for callers that build requests, made through the
// object library of the accessor (or directly when none was started).
class AMFObjectFactory {
public:
    AMFObjectFactory() = delete;
    static constexpr const char* QUALIFIED_NAME = "com.pomarly.services.modelService.transport::AMFObjectFactory";

    // A new empty entry: for IPRoom its entry is a new empty room, for
    // IPRoomDoor a new door; a container entry gets an empty contents list.
    static std::shared_ptr<records::IPContainerEntry> getBlankContainerEntry(const platform::reflect::TypeName& type);
    // A new P2dPosition or PIsoPosition; null for any other type.
    static std::shared_ptr<records::IPContainerEntryData> getBlankEntryData(const platform::reflect::TypeName& type);
    static std::shared_ptr<records::IPItem> getPItem(int32_t descriptorId);

    // The records of the object library's factory operations.
    static std::shared_ptr<records::IPContainerEntry> newPContainerEntry();
    static std::shared_ptr<records::IPItem> newPItem();
    static std::shared_ptr<records::IPPet> newPPet();
    static std::shared_ptr<records::IPRoom> newPRoom();
    static std::shared_ptr<records::IPRoomDoor> newPRoomDoor();
    static std::shared_ptr<records::IPView> newPView();
    static std::shared_ptr<records::IPInventoryItem> newPInventoryItem();
    static std::shared_ptr<records::IPIsoPosition> newPIsoPosition();
    static std::shared_ptr<records::IP2dPosition> newP2DPosition();
    static std::shared_ptr<records::IPUser> newPUser();
    static std::shared_ptr<records::IPUserList> newPUserList();
    static std::shared_ptr<records::IPInteraction> newPInteraction();
    static std::shared_ptr<records::IPIcon> newPIcon();
    static std::shared_ptr<records::IPPetTip> newPPetTip();

    // The type names the same class ("a.b::C" and "a.b.C" alike).
    static bool isType(const platform::reflect::TypeName& type, const char* qualifiedName);
};

}  // namespace services::modelService::transport
