/*
 * Fills a friend from a server record or a legacy node, and gives its identity back as a user
 * record. setDataFromObject merges: apart from the host flag, a field the record lacks keeps its
 * earlier value, so a partial record can follow a full one. setDataFromXML instead overwrites each
 * field it reads, present or not. Both store the name through setName, which keeps the label equal
 * to it.
 */
#include "services/modelService/models/FriendModel.hpp"

#include "services/modelService/models/UserModel.hpp"
#include "services/modelService/transport/AMFObjectFactory.hpp"
#include "services/transportHTTPService/AMFResponse.hpp"
#include "utilities/pObjectLibrary/interfaces/amf/object/modelService/IPNPC.hpp"

namespace services::modelService::models {

using platform::base::Value;
using transportHTTPService::memberOf;

namespace {

// The whole number at the start of the value's text; 0 when there is none.
int32_t wholeNumber(const Value& v) { return UserModel::readInteger(v).value_or(0); }

// A record's own member, or undefined when it has none.
Value field(const Value& record, const char* name) { return memberOf(record, name); }

// The text "true" gives false here, although setDataFromXML accepts it for a host.
bool flagOf(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.toNumber() == 1;
    return v.isString() && v.asString() == "1";
}

}  // namespace

// Carries the id, world id and name; status, group and avatar are not passed on.
std::shared_ptr<records::IPUser> FriendModel::pUser() const {
    auto user = transport::AMFObjectFactory::newPUser();
    user->setId(id_);
    user->setWorldId(worldId_);
    user->setName(name_);
    return user;
}

void FriendModel::setName(std::optional<std::string> name) {
    name_ = std::move(name);
    label_ = name_;
}

void FriendModel::setDataFromObject(const Value& record) {
    if (Value v = field(record, "id"); !v.isUndefined()) id_ = wholeNumber(v);
    // Cut to a whole number; null or no number at all is 0.
    if (Value v = field(record, "worldId"); !v.isUndefined()) worldId_ = v.toInt32();
    // last_seen is a fallback for an absent esId; a null esId counts as present and reads 0.
    if (Value v = field(record, "esId"); !v.isUndefined()) esId_ = wholeNumber(v);
    else if (Value seen = field(record, "last_seen"); !seen.isUndefined()) esId_ = wholeNumber(seen);
    if (Value v = field(record, "friendGroupId"); !v.isUndefined()) friendGroupId_ = wholeNumber(v);
    // A null name clears name and label, while a legacy node without a name gives empty text.
    if (Value v = field(record, "name"); !v.isUndefined())
        setName(v.isNullish() ? std::nullopt : std::optional<std::string>(v.toString()));
    if (Value v = field(record, "status"); !v.isUndefined()) status_ = wholeNumber(v);
    if (Value v = field(record, "dndStatus"); !v.isUndefined()) dndStatus_ = wholeNumber(v);
    // Taken only from a real boolean; a 1 or "1" leaves the old value.
    if (Value v = field(record, "hasQuestPet"); v.isBool()) hasQuestPet_ = v.asBool();
    if (Value v = field(record, "avatar"); !v.isUndefined()) avatar_ = v.asRefOf<records::IPIcon>();
    // Worked out anew on each call, so a partial record without isNPC can turn a host back into a
    // friend.
    isNPC_ = isHostRecord(record);
}

bool FriendModel::isHostRecord(const Value& record) {
    if (record.asRefOf<::utilities::pObjectLibrary::interfaces::amf::object::modelService::IPNPC>()) return true;
    return flagOf(field(record, "isNPC"));
}

// World id, both statuses and the avatar keep their values.
void FriendModel::setDataFromXML(const Value& node) {
    id_ = wholeNumber(field(node, "id"));
    Value name = field(node, "name");
    setName(name.isNullish() ? std::string() : name.toString());
    esId_ = wholeNumber(field(node, "last_seen"));
    friendGroupId_ = wholeNumber(field(node, "friend_group_DbId"));
    Value quest = field(node, "quest");
    hasQuestPet_ = quest.isString() && quest.asString() == "1";
    // The node marks a host the way the page's records do: "1" or "true".
    Value npc = field(node, "isNPC");
    isNPC_ = npc.isString() && (npc.asString() == "1" || npc.asString() == "true");
}

}  // namespace services::modelService::models
