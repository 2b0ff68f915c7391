/*
 * Turns a JSON catalogue text into item, pet and medallion models. readCatalogue parses the text
 * and runs one reader over each of the three lists; a reader builds a model from an entry and
 * stores it by id in a temporary Catalogue, which is merged into the caller's at the end. Item
 * properties become decorating records, made by a table of factories that is looked up by
 * dictionary key. Unusable entries are dropped without a message, so a true result does not mean
 * that everything in the text was taken.
 */
#include "services/staticDataService/models/CatalogueReader.hpp"

#include <functional>
#include <map>

#include "platform/json/Json.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PColour.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PControllable.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PDispenser.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PFloor.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PGiftBoxNature.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PSound.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PStateChanger.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PTileTexture.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PViewLauncher.hpp"
#include "utilities/pObjectLibrary/amf/decoration/PWallpaper.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/PIsoItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PFunctionItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PInteractiveItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PItemHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetHolderItem.hpp"
#include "utilities/pObjectLibrary/amf/decoration/isoItem/interactiveItem/PPetPathItem.hpp"
#include "utilities/pObjectLibrary/amf/modelDescriptor/PPetDescriptor.hpp"
#include "utilities/pObjectLibrary/amf/staticData/modelDescriptor/PMedallionDescriptor.hpp"

namespace services::staticDataService::models {

using platform::base::Value;
namespace deco = ::utilities::pObjectLibrary::amf::decoration;
using DecoratingProperty = ::utilities::pObjectLibrary::amf::DecoratingProperty;

namespace {

using Factory = std::function<std::shared_ptr<DecoratingProperty>()>;

// Every decorating record by its dictionary key.
const std::map<std::string, Factory, std::less<>>& decorations() {
    // Built on the first call and shared by reference after that, so lookups cost no new records.
    static const auto table = [] {
        std::map<std::string, Factory, std::less<>> t;
        // Makes one throwaway record to ask it for its key, which keeps the key in the record's
        // own class. If two records gave the same key, emplace would keep the first.
        auto add = [&t](Factory f) { t.emplace(f()->getDictionaryKey(), f); };
        add([] { return std::make_shared<deco::PColour>(); });
        add([] { return std::make_shared<deco::PControllable>(); });
        add([] { return std::make_shared<deco::PDispenser>(); });
        add([] { return std::make_shared<deco::PFloor>(); });
        add([] { return std::make_shared<deco::PGiftBoxNature>(); });
        add([] { return std::make_shared<deco::PSound>(); });
        add([] { return std::make_shared<deco::PStateChanger>(); });
        add([] { return std::make_shared<deco::PTileTexture>(); });
        add([] { return std::make_shared<deco::PViewLauncher>(); });
        add([] { return std::make_shared<deco::PWallpaper>(); });
        add([] { return std::make_shared<deco::isoItem::PIsoItem>(); });
        add([] { return std::make_shared<deco::isoItem::interactiveItem::PFunctionItem>(); });
        add([] { return std::make_shared<deco::isoItem::interactiveItem::PInteractiveItem>(); });
        add([] { return std::make_shared<deco::isoItem::interactiveItem::PItemHolderItem>(); });
        add([] { return std::make_shared<deco::isoItem::interactiveItem::PPetHolderItem>(); });
        add([] { return std::make_shared<deco::isoItem::interactiveItem::PPetPathItem>(); });
        return t;
    }();
    return table;
}

// Accepts a number that comes back from int32 unchanged: 12.0 passes, while 12.5 comes back as
// another number and fails, as does NaN, which equals nothing.
bool isWhole(const Value& v) { return v.isNumber() && v.toNumber() == static_cast<double>(v.toInt32()); }

// Asks for a number but not for a whole one, so a fraction goes through toInt32 and does not give
// the fallback.
int32_t intOr(const Value& v, int32_t fallback) { return v.isNumber() ? v.toInt32() : fallback; }

std::string textOr(const Value& v) { return v.isString() ? v.asString() : std::string(); }

void readItem(const Value& e, Catalogue& into) {
    Value id = e.get("descriptorId");
    // The id is the map key, so an entry without a whole one cannot be stored. The other fields
    // have defaults and never cause a skip.
    if (!isWhole(id)) return;
    auto item = std::make_shared<ItemStaticModel>(id.toInt32(), textOr(e.get("name")), intOr(e.get("typeId"), -1),
                                                  intOr(e.get("value"), 0));
    Value properties = e.get("properties");
    for (size_t i = 0; i < properties.size(); ++i) {
        Value p = properties.at(i);
        if (!p.isObject() || !p.get("key").isString()) continue;
        auto factory = decorations().find(p.get("key").asString());
        // An unknown key drops this property alone; the item keeps its others.
        if (factory == decorations().end()) continue;
        auto record = factory->second();
        // The key has already chosen the record and is not one of its fields, so it is held back.
        // The other members are handed over untyped, with no check here.
        for (const auto& [name, value] : *p.asObject())
            if (name != "key") record->setProperty(name, value);
        item->addDecoratedProperty(p.get("key").asString(), record);
    }
    // Assignment replaces: of two entries with id 7 in one text, the later one stays, and their
    // fields are not mixed.
    into.items[id.toInt32()] = item;
}

void readPet(const Value& e, Catalogue& into) {
    Value id = e.get("classId");
    if (!isWhole(id)) return;
    Value interval = e.get("adjustmentInterval");
    // waterPet is read by truthiness, not as a strict boolean. An interval that is not an object
    // is stored as null, so the model gets either an object or null.
    into.pets[id.toInt32()] = std::make_shared<PetStaticModel>(
        id.toInt32(), intOr(e.get("skeletonId"), -1), intOr(e.get("petSpeciesId"), 0), e.get("waterPet").truthy(),
        interval.isObject() ? interval : Value(nullptr));
}

void readMedallion(const Value& e, Catalogue& into) {
    Value id = e.get("descriptorId");
    if (!isWhole(id)) return;
    auto medallion = std::make_shared<::utilities::pObjectLibrary::amf::staticData::modelDescriptor::PMedallionDescriptor>();
    medallion->setDescriptorId(id.toInt32());
    Value pet = e.get("associatedPetDescriptor");
    // The associated pet is given as a bare id. It is wrapped in a descriptor holding just that id
    // and is not looked up among the pets; without a whole id the medallion is still stored, with
    // no pet set.
    if (isWhole(pet)) {
        auto descriptor = std::make_shared<::utilities::pObjectLibrary::amf::modelDescriptor::PPetDescriptor>();
        descriptor->setDescriptorId(pet.toInt32());
        medallion->setAssociatedPetDescriptor(descriptor);
    }
    into.medallions[id.toInt32()] = medallion;
}

}  // namespace

bool readCatalogue(std::string_view text, Catalogue& into, std::string* error) {
    std::string why;
    auto parsed = platform::json::tryParse(text, &why);
    if (!parsed || !parsed->isObject()) {
        // An empty result means a parse failure, explained by the parser; a parsed value of
        // another kind, such as a list, needs a message of its own.
        if (error) *error = parsed ? "the catalogue is not an object" : why;
        return false;
    }
    // The readers fill this temporary, so an exception thrown while reading leaves the caller's
    // catalogue as it was.
    Catalogue read;
    auto each = [&](const char* list, void (*one)(const Value&, Catalogue&)) {
        Value entries = parsed->get(list);
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i).isObject()) one(entries.at(i), read);
    };
    each("items", readItem);
    each("pets", readPet);
    each("medallions", readMedallion);
    // Merged entry by entry, so ids that the text does not mention stay in the caller's catalogue.
    for (auto& [id, item] : read.items) into.items[id] = item;
    for (auto& [id, pet] : read.pets) into.pets[id] = pet;
    for (auto& [id, medallion] : read.medallions) into.medallions[id] = medallion;
    return true;
}

}  // namespace services::staticDataService::models
