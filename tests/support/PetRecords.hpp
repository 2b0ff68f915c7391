/*
 * Turns plain values into the shared-pointer records and events that pet tests feed to the code
 * under test. Records nest: a model is wrapped in an entry, entries go into an array, and an event
 * carries that array beside its target. Each builder makes new outer objects but keeps the
 * pointers it is given, so a pet passed to two events is the same object in both. Ids, types and
 * texts are passed on unchecked.
 */
#pragma once
// Small builders of the world server's pet records: pets with their stats and
// worn items, buddies, container and pet events, tips; and catalogue entries
// of pet kinds and clothing.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.hpp"
#include "services/staticDataService/models/CatalogueModels.hpp"
#include "utilities/pObjectLibrary/amf/event/PContainerEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetEvent.hpp"
#include "utilities/pObjectLibrary/amf/event/PPetTipEvent.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/PPetTip.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PItem.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPet.hpp"
#include "utilities/pObjectLibrary/amf/object/model/container/PPetBuddy.hpp"

namespace testsupport::pets {

namespace po = ::utilities::pObjectLibrary::amf;
using platform::base::Value;
using PetPtr = std::shared_ptr<po::object::model::container::PPet>;

// Each call makes a new array, so a caller may go on adding to the result, as containerEvent does.
inline std::shared_ptr<platform::base::Array> list(std::initializer_list<Value> values) {
    return std::make_shared<platform::base::Array>(values);
}

// The fields of a pet record that the tests set.
struct Pet {
    // Every field has a default, so a test sets only what it is about: a Pet with hunger set to 10
    // still has health and happiness of 50.
    int32_t id = 1;
    int32_t descriptorId = 500;
    std::string name = "Pip";
    bool active = false;
    int32_t health = 50, happiness = 50, hunger = 50;
    // Without a value the setter receives an empty optional, which is not the same as an empty
    // text.
    std::optional<std::string> lastActiveDate = std::nullopt;
    int32_t pomarlySize = 1;
    std::optional<std::string> state = std::nullopt;
    int32_t backpackId = 0;
    // These values go into the record as they are, without the entry wrapper that containerEvent
    // puts around its models.
    std::vector<Value> contents = {};
};

// Copies the description into a new record, so one Pet can be changed and used again for another.
// Objects that its contents point to are still shared between such records.
inline PetPtr pet(const Pet& p) {
    auto r = std::make_shared<po::object::model::container::PPet>();
    r->setId(p.id);
    r->setDescriptorId(p.descriptorId);
    r->setName(p.name);
    r->setActive(p.active);
    r->setHealth(p.health);
    r->setHappiness(p.happiness);
    r->setHunger(p.hunger);
    r->setLastActiveDate(p.lastActiveDate);
    r->setPomarlySize(p.pomarlySize);
    r->setState(p.state);
    r->setBackpackId(p.backpackId);
    // Gender and adoption date are the same for every pet built here; a test that needs others
    // sets them on the returned record.
    r->setGender("f");
    r->setAdoptionDate("2024-01-02");
    // A pet without contents gets an empty array, not a null one.
    r->setContents(std::make_shared<platform::base::Array>(p.contents));
    return r;
}

// Sets the two ids only; all else keeps the record's own defaults.
inline std::shared_ptr<po::object::model::container::PItem> item(int32_t instanceId, int32_t descriptorId) {
    auto i = std::make_shared<po::object::model::container::PItem>();
    i->setInstanceId(instanceId);
    i->setDescriptorId(descriptorId);
    return i;
}

// Takes the same two ids as item() but makes a record of another type, so code that tells contents
// apart by type sees the difference.
inline std::shared_ptr<po::object::model::container::PPetBuddy> buddy(int32_t instanceId, int32_t descriptorId) {
    auto b = std::make_shared<po::object::model::container::PPetBuddy>();
    b->setInstanceId(instanceId);
    b->setDescriptorId(descriptorId);
    return b;
}

// Takes the model by its interface, so one wrapper serves different kinds of record. No placement
// properties are set.
inline std::shared_ptr<po::object::PContainerEntry> entry(
    const std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPModel>& model) {
    auto e = std::make_shared<po::object::PContainerEntry>();
    e->setEntry(model);
    return e;
}

// A container event ("add", "remove", "update") about a pet; each model
// travels in an entry of its own.
inline std::shared_ptr<po::event::PContainerEvent> containerEvent(
    const std::string& type, const PetPtr& target,
    std::initializer_list<std::shared_ptr<::utilities::pObjectLibrary::interfaces::amf::object::IPModel>> models) {
    auto e = std::make_shared<po::event::PContainerEvent>();
    e->setType(type);
    e->setTarget(target);
    // Starts from an empty array, so an event without models still carries a list. The entries
    // keep the order of the models.
    auto entries = list({});
    for (const auto& m : models) entries->push_back(Value(entry(m)));
    e->setEntries(entries);
    return e;
}

// Carries the pet itself and no entries, so changed stats are to be set on the target before the
// event is used.
inline std::shared_ptr<po::event::PPetEvent> petEvent(const PetPtr& target, const std::string& type = "update") {
    auto e = std::make_shared<po::event::PPetEvent>();
    e->setType(type);
    e->setTarget(target);
    return e;
}

inline std::shared_ptr<po::object::PIcon> icon(const std::string& type, const std::string& name) {
    auto i = std::make_shared<po::object::PIcon>();
    i->setIconType(type);
    i->setIconName(name);
    return i;
}

// The tip is the event's target and the type is fixed to "add". Without an icon, the tip's icon is
// set to null.
inline std::shared_ptr<po::event::PPetTipEvent> tipEvent(const std::string& text,
                                                         std::shared_ptr<po::object::PIcon> withIcon = nullptr) {
    auto tip = std::make_shared<po::object::PPetTip>();
    tip->setText(text);
    tip->setIcon(withIcon);
    auto e = std::make_shared<po::event::PPetTipEvent>();
    e->setType("add");
    e->setTarget(tip);
    return e;
}

// The catalogue's sleep part: energy every `seconds` by `energy`, happiness
// by `happiness` on every second tick.
inline Value sleepAdjustment(double seconds, double energy, double happiness) {
    // For example, (60, 5, 2) gives energy a value of 5 and a timer of 60, and happiness a value
    // of 2. Only energy has a timer, as happiness follows its ticks.
    return Value::object(
        {{"sleep", Value::object({{"energy", Value::object({{"value", energy}, {"timer", seconds}})},
                                  {"happiness", Value::object({{"value", happiness}})}})}});
}

// The adjustment takes a value such as sleepAdjustment() returns; the default is a null value, so
// the kind has no sleep part.
inline std::shared_ptr<services::staticDataService::models::PetStaticModel> petKind(
    int32_t classId, int32_t skeletonId = 7, int32_t species = 1, bool water = false, Value adjustment = nullptr) {
    return std::make_shared<services::staticDataService::models::PetStaticModel>(classId, skeletonId, species, water,
                                                                                 std::move(adjustment));
}

// The name is made from the id, so descriptor 1200 is called "item 1200", and tests can tell kinds
// apart by name.
inline std::shared_ptr<services::staticDataService::models::ItemStaticModel> clothingKind(int32_t descriptorId,
                                                                                          int32_t typeId) {
    return std::make_shared<services::staticDataService::models::ItemStaticModel>(
        descriptorId, "item " + std::to_string(descriptorId), typeId, 10);
}

}  // namespace testsupport::pets
