/*
 * Builds a complete log-in reply in memory as a tree of typed records, using two small helpers
 * that wrap a model in a container entry and make a tile position. The user's contents are filled
 * in a fixed order, pets first, then the map, then the view, and the events built afterwards pick
 * pets out by their index. Events point at the same objects as the user record, so the reply is a
 * graph with shared nodes and not a plain tree. Nothing is random: the same item count gives the
 * same values.
 */
#pragma once
#include "platform/base/Value.hpp"
#include "utilities/pObjectLibrary/amf/PConfig.hpp"
#include "utilities/pObjectLibrary/amf/event/PBonusEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PNotificationEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetEvent.hpp"
#include "utilities/pObjectLibrary/amf/notification/PFriendNotification.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/decoration/PStateItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PMap.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PRoom.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PUser.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PView.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"

// A realistic log-in reply: a session, the member with pets, a house map
// with rooms full of placed items, a view, and the server's events. With
// items = 200 it is about the size the world server sends (tens of KB).
namespace logintest {

namespace pol = utilities::pObjectLibrary::amf;
using platform::base::Value;

// The placement becomes the entry's first property. A null placement adds none, so models without
// a position, such as pets, get an entry with no placement in its properties.
inline Value entry(std::shared_ptr<pol::object::PModel> model, Value placement) {
    auto e = std::make_shared<pol::object::PContainerEntry>();
    e->setEntry(std::move(model));
    if (!placement.isNullish()) e->getProperties()->push_back(placement);
    return Value(e);
}

inline Value iso(int x, int y, int rot) {
    auto p = std::make_shared<pol::object::containerEntryData::PIsoPosition>();
    p->setPosX(x);
    p->setPosY(y);
    p->setRotationState(rot);
    // The stack order just cycles through 0, 1 and 2 with x, so x = 5 gives 2.
    p->setStackOrder(x % 3);
    return Value(p);
}

// The items value is the total for the whole map, not for each room. When userOut is given it
// receives the same user object that the reply holds, so a test can compare against it without
// digging through the reply.
inline Value makeLoginReply(int items, std::shared_ptr<pol::object::model::container::PUser>* userOut = nullptr) {
    using namespace pol::object::model::container;
    auto session = std::make_shared<pol::transportHttpService::PSession>();
    session->setTag(4711);
    // The user id and world id here must match those set on the user below, as both describe one
    // member.
    session->setUserId(123456);
    session->setWorldId(3);
    session->setToken(std::string("0f9e8d7c6b5a49382716"));
    session->setId(std::string("sess-77"));

    auto user = std::make_shared<PUser>();
    user->setId(123456);
    user->setWorldId(3);
    user->setName(std::string("tumlet_fan"));
    // The escapes are the two UTF-8 bytes of one accented letter, so the name has 4 characters but
    // 5 bytes. This exercises string lengths counted in bytes.
    user->setFirstName(std::string("R\xc3\xa9mi"));
    user->setMoney(2500);
    user->setTier(2);
    user->setFamilyScore(77);
    auto avatar = std::make_shared<pol::object::PIcon>();
    avatar->setIconType(std::string("avatar"));
    avatar->setIconName(std::string("pet_12"));
    user->setAvatar(avatar);

    for (int p = 0; p < 3; ++p) {
        auto pet = std::make_shared<PPet>();
        pet->setId(9000 + p);
        pet->setDescriptorId(40 + p);
        pet->setName(std::string(p == 0 ? "Fizz" : p == 1 ? "Bubbles" : "Quark"));
        // Only the first pet is active.
        pet->setActive(p == 0);
        pet->setHealth(80 - p);
        pet->setHappiness(70 + p);
        pet->setHunger(10 * p);
        // The day is a single digit after a fixed "0", so the date stays well formed for up to
        // nine pets.
        pet->setBirthDate(std::string("2016-04-0") + std::to_string(p + 1));
        pet->setGender(std::string(p % 2 ? "f" : "m"));
        pet->setPomarlySize(1);
        pet->setOwner(nullptr);
        // Pets take indexes 0 to 2 of the contents. The pet event and the container event below
        // read indexes 0 and 1, so nothing may be added ahead of them.
        user->getContents()->push_back(entry(pet, Value(nullptr)));
    }

    auto map = std::make_shared<PMap>();
    // This is the id of the first room made in the loop below (501 + 0).
    map->setActiveRoomId(501);
    int placed = 0;
    for (int r = 0; r < 4; ++r) {
        auto room = std::make_shared<PRoom>();
        room->setId(501 + r);
        room->setRoomType(r == 3 ? 5 : 1);
        room->setSizeX(12);
        room->setSizeY(10);
        room->setRoomName(std::string("Room ") + std::to_string(r + 1));
        // The remainder goes to the first rooms, one item each: 10 items are split 3, 3, 2, 2, and
        // 200 give 50 to each room.
        int perRoom = items / 4 + (r < items % 4 ? 1 : 0);
        // The counter i restarts in each room and drives the position, while placed runs on
        // through all rooms and keeps the item and instance ids unique across the map.
        for (int i = 0; i < perRoom; ++i, ++placed) {
            auto item = std::make_shared<PItem>();
            item->setId(700000 + placed);
            // Descriptor ids repeat after 37 items (1200 to 1236), so different items share a
            // descriptor.
            item->setDescriptorId(1200 + placed % 37);
            item->setInstanceId(800000 + placed);
            // Every fifth item carries a state, 40 of 200. The state itself is placed % 4, so
            // items 0, 5, 10 and 15 get 0, 1, 2 and 3.
            if (placed % 5 == 0) {
                auto state = std::make_shared<pol::object::decoration::PStateItem>();
                state->setState(placed % 4);
                item->getProperties()->push_back(Value(state));
            }
            // Items fill the room row by row, 12 to a row: i = 13 lands at x 1, y 1. The rows stay
            // inside the room's 12 x 10 size up to 120 items per room, or 480 in all.
            room->getContents()->push_back(entry(item, iso(i % 12, i / 12, placed % 4)));
        }
        auto flat = std::make_shared<pol::object::containerEntryData::P2dPosition>();
        // The four rooms are placed at (0,0), (2,1), (4,0) and (6,1), so no two share a position.
        flat->setPosX(r * 2);
        flat->setPosY(r % 2);
        map->getContents()->push_back(entry(room, Value(flat)));
    }
    user->getContents()->push_back(entry(map, Value(nullptr)));
    auto view = std::make_shared<PView>();
    view->setId(13);
    view->setDescriptorId(13);
    user->getContents()->push_back(entry(view, Value(nullptr)));

    auto events = std::make_shared<platform::base::Array>();
    auto friendNote = std::make_shared<pol::notification::PFriendNotification>();
    friendNote->setTopic(std::string("friends"));
    // The payload is JSON text held in a string, not a nested record.
    friendNote->setLegacyPayload(std::string("{\"friend\":42}"));
    auto noteEvent = std::make_shared<pol::event::PNotificationEvent>();
    noteEvent->setType(std::string("add"));
    noteEvent->setTarget(friendNote);
    events->push_back(Value(noteEvent));
    auto petEvent = std::make_shared<pol::event::PPetEvent>();
    petEvent->setType(std::string("update"));
    // The target is the first pet's own object, taken back out of its entry, so the pet is
    // reachable both through the user and through this event.
    petEvent->setTarget(user->getContents()->at(0).asRefOf<pol::object::PContainerEntry>()->getEntry());
    events->push_back(Value(petEvent));
    auto bonus = std::make_shared<pol::event::PBonusEvent>();
    bonus->setType(std::string("add"));
    bonus->setBonusType(std::string("money"));
    // The bonus amount travels as text, not as a number.
    bonus->setValue(std::string("25"));
    events->push_back(Value(bonus));
    auto containerEvent = std::make_shared<pol::event::PContainerEvent>();
    containerEvent->setType(std::string("update"));
    containerEvent->setTarget(user);
    // The target is the whole user again, and the list holds the existing entry of the second pet,
    // not a new entry around it.
    containerEvent->setEntries(std::make_shared<platform::base::Array>(platform::base::Array{user->getContents()->at(1)}));
    events->push_back(Value(containerEvent));

    auto config = std::make_shared<pol::PConfig>();
    config->setFirstName(std::string("R\xc3\xa9mi"));
    // The value is far beyond the 32-bit integer range, so it has to travel as a double.
    config->setTimestamp(1.5e12);
    config->setAdMobileFrequency(120);

    if (userOut) *userOut = user;
    // The result is a list with the status object first and the configuration second. The error
    // key is present with a null value, not left out.
    return Value::object({{"session", Value(session)},
                          {"error", Value(nullptr)},
                          {"result", Value::array({Value::object({{"status", Value("OK")}}), Value(config)})},
                          {"user", Value(user)},
                          {"events", Value(events)}});
}

}  // namespace logintest
