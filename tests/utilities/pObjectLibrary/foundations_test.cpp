/*
 * Checks the record classes one by one: what their setters keep, how they cast, how typed look-ups
 * pick a record, what a clone carries, and what survives AMF3. The Records fixture fills the
 * process-wide alias registry before a test and empties it after, because the decoder needs an
 * alias to turn a class name in the bytes back into a C++ class. Round trips run from record to
 * Value, through encodeAmf3 and decodeAmf3, and back by asRefOf. Other tests build the bytes by
 * hand to send an object that lacks members. Where lists or records may be shared, pointers are
 * compared, not contents.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/amf/Amf.hpp"
#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/base/Error.hpp"
#include "platform/reflect/ClassRegistry.hpp"
#include "utilities/pObjectLibrary/RecordClasses.hpp"
#include "utilities/pObjectLibrary/amf/DecoratingProperty.hpp"
#include "utilities/pObjectLibrary/amf/object/PContainerEntry.hpp"
#include "utilities/pObjectLibrary/amf/object/PIcon.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/P2dPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/containerEntryData/PIsoPosition.hpp"
#include "utilities/pObjectLibrary/amf/object/model/PContainer.hpp"
#include "utilities/pObjectLibrary/amf/registry/PRegistry.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PError.hpp"
#include "utilities/pObjectLibrary/amf/transportHttpService/PSession.hpp"

using namespace utilities::pObjectLibrary::amf;
using platform::base::Value;
using platform::reflect::TypeName;
using object::PContainerEntry;
using object::containerEntryData::P2dPosition;
using object::containerEntryData::PIsoPosition;
using object::model::PContainer;
using transportHttpService::PSession;
namespace ifaces = utilities::pObjectLibrary::interfaces::amf;

namespace {
// Takes an initializer_list so that mixed values can be written in braces; callers use asArray()
// on the result to get the shared list a setter wants.
Value list(std::initializer_list<Value> items) { return Value::array(items); }

// The registry is a singleton that outlives a test, so what SetUp adds must be taken out again or
// the next test in the process would start with these aliases.
class Records : public ::testing::Test {
protected:
    // A test that sends another class over the wire needs its alias added here, or it would not be
    // decoded to that class.
    void SetUp() override {
        auto& r = platform::amf::ClassAliasRegistry::instance();
        r.registerClassAlias<PSession>("PSession");
        r.registerClassAlias<PIsoPosition>("PIsoPosition");
        r.registerClassAlias<P2dPosition>("P2dPosition");
        r.registerClassAlias<PContainer>("PContainer");
        r.registerClassAlias<PContainerEntry>("PContainerEntry");
    }
    void TearDown() override { platform::amf::ClassAliasRegistry::instance().resetForTests(); }
};
}  // namespace

// The getters give a usable list at construction, after a null was set and after decoding, so
// callers can read or append without a null check.
TEST_F(Records, ContainersAlwaysHoldTheirOwnLists) {
    PContainer a, b;
    ASSERT_TRUE(a.getContents() && a.getProperties());
    EXPECT_TRUE(a.getContents()->empty());
    // Shared pointers are compared here. Both lists are empty, so a comparison of contents could
    // not tell one shared list from two.
    EXPECT_NE(a.getContents(), a.getProperties());
    EXPECT_NE(a.getContents(), b.getContents());
    a.setContents(nullptr);
    a.setProperties(nullptr);
    ASSERT_TRUE(a.getContents() && a.getProperties());
    EXPECT_TRUE(a.getProperties()->empty());
    // a received container without lists, or with null ones, has empty lists
    auto d = platform::amf::decodeAmf3(platform::amf::encodeAmf3(Value(std::make_shared<PContainer>())));
    ASSERT_TRUE(d.ok());
    auto c = d.value.asRefOf<PContainer>();
    ASSERT_TRUE(c && c->getContents());
    // The reflective write of null is accepted, not refused, and still leaves a list behind the
    // getter, as the typed setter does above.
    EXPECT_TRUE(c->setProperty("contents", Value(nullptr)));
    EXPECT_TRUE(c->getContents() && c->getContents()->empty());
}

TEST_F(Records, AnEmptyListSharedOnTheWireStaysOneList) {
    // contents and properties are one empty list, also held by the array
    // around the container: the decoder must hand out that one list.
    auto shared = std::make_shared<platform::base::Array>();
    auto c = std::make_shared<PContainer>();
    c->setContents(shared);
    c->setProperties(shared);
    // The container goes first, so its contents field writes the list in full; its properties
    // field and the array's second element can then be references to it.
    auto d = platform::amf::decodeAmf3(platform::amf::encodeAmf3(Value::array({Value(c), Value(shared)})));
    ASSERT_TRUE(d.ok()) << d.error;
    auto c2 = d.value.at(0).asRefOf<PContainer>();
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->getContents(), c2->getProperties());
    EXPECT_EQ(c2->getContents(), d.value.at(1).asArray());
    // Appending through one getter and reading through the other shows one list behind both, not
    // two equal copies.
    c2->getContents()->push_back(Value(1));
    EXPECT_EQ(c2->getProperties()->size(), 1u);
    // two containers with lists of their own (never read, so not made yet
    // when written) keep them apart, and what follows them keeps its place
    // in the reference table
    auto iso = std::make_shared<PIsoPosition>();
    // The second iso is written as a reference, and its index counts the objects and arrays before
    // it, the containers' lists included. A list counted on one side but not on the other would
    // make it resolve to something else.
    auto d2 = platform::amf::decodeAmf3(platform::amf::encodeAmf3(Value::array(
        {Value(std::make_shared<PContainer>()), Value(std::make_shared<PContainer>()), Value(iso), Value(iso)})));
    ASSERT_TRUE(d2.ok()) << d2.error;
    auto x = d2.value.at(0).asRefOf<PContainer>(), y = d2.value.at(1).asRefOf<PContainer>();
    ASSERT_TRUE(x && y);
    EXPECT_NE(x->getContents(), x->getProperties());
    EXPECT_NE(x->getContents(), y->getContents());
    EXPECT_TRUE(x->getContents()->empty());
    ASSERT_TRUE(d2.value.at(2).asRefOf<PIsoPosition>());
    EXPECT_EQ(d2.value.at(3).asRef(), d2.value.at(2).asRef());
}

TEST_F(Records, RecordsConvertToTheirClassesAndInterfaces) {
    using platform::base::Object;
    using platform::base::objectCast;
    auto iso = std::make_shared<PIsoPosition>();
    // The casts below start from a plain Object pointer, so the class has to be found at run time.
    Object* o = iso.get();
    EXPECT_EQ(objectCast<PIsoPosition>(o), iso.get());
    // The expected side is a static_cast, so the result must also point at the right base part of
    // the object; a non-null pointer alone is not enough.
    EXPECT_EQ(objectCast<object::PContainerEntryData>(o), static_cast<object::PContainerEntryData*>(iso.get()));
    EXPECT_EQ(objectCast<ifaces::object::IPContainerEntryData>(o), static_cast<ifaces::object::IPContainerEntryData*>(iso.get()));
    EXPECT_EQ(objectCast<ifaces::IPObject>(o), static_cast<ifaces::IPObject*>(iso.get()));
    EXPECT_EQ(objectCast<platform::reflect::Record>(o), static_cast<platform::reflect::Record*>(iso.get()));
    EXPECT_EQ(objectCast<platform::reflect::Reflectable>(o), static_cast<platform::reflect::Reflectable*>(iso.get()));
    EXPECT_EQ(objectCast<PContainer>(o), nullptr);
    EXPECT_EQ(objectCast<ifaces::object::model::IPContainer>(o), nullptr);
    // a reference field takes only records of its type
    PContainerEntry e;
    // A refused write shows as false from setProperty, not as an exception. The position is a
    // record too, but not of the type the field declares.
    EXPECT_FALSE(e.setProperty("entry", Value(iso)));
    EXPECT_TRUE(e.setProperty("entry", Value(std::make_shared<PContainer>())));
    EXPECT_TRUE(std::dynamic_pointer_cast<PContainer>(e.getEntry()));
    // a class on a record without a description of its own, and objects
    // that are no records, are converted by their run-time type
    struct Extended : PIsoPosition {};
    auto ext = std::make_shared<Extended>();
    // Extended inherits the description of PIsoPosition, so that description alone cannot tell the
    // two apart.
    EXPECT_EQ(objectCast<Extended>(static_cast<Object*>(ext.get())), ext.get());
    EXPECT_EQ(objectCast<PContainer>(static_cast<Object*>(ext.get())), nullptr);
    struct Other : Object {};
    auto other = std::make_shared<Other>();
    EXPECT_EQ(objectCast<Other>(static_cast<Object*>(other.get())), other.get());
    EXPECT_EQ(objectCast<ifaces::IPObject>(static_cast<Object*>(other.get())), nullptr);
    EXPECT_EQ(Value(other).asRefOf<Other>(), other);
}

TEST_F(Records, TypedLookUpFindsTheFirstRecordOfTheType) {
    auto flat = std::make_shared<P2dPosition>();
    auto iso1 = std::make_shared<PIsoPosition>(), iso2 = std::make_shared<PIsoPosition>();
    PContainer c;
    // The order matters for what follows: a number at 0, the flat position at 1, the iso positions
    // at 2 and 3. The search has to step over the number, and for PIsoPosition index 2 wins over
    // index 3.
    c.setProperties(list({Value(1), Value(flat), Value(iso1), Value(iso2)}).asArray());
    EXPECT_EQ(c.getProperty(TypeName::of<PIsoPosition>()), iso1);
    EXPECT_EQ(c.getProperty(TypeName::of<ifaces::object::IPContainerEntryData>()), flat);  // by interface
    EXPECT_EQ(c.getProperty(TypeName::of<object::PContainerEntryData>()), flat);  // by base class
    // A type with no match gives null, not an error.
    EXPECT_EQ(c.getProperty(TypeName::of<PContainerEntry>()), nullptr);
    EXPECT_EQ(c.getProperty("contents").size(), 0u);  // the reflective getter is still there
}

// getProperty searches the entry's own placements; getEntryProperty searches the properties of the
// record that the entry holds.
TEST_F(Records, ContainerEntriesLookIntoTheirPlacementsAndEntry) {
    PContainerEntry e;
    ASSERT_TRUE(e.getProperties());
    EXPECT_TRUE(e.getProperties()->empty());
    EXPECT_EQ(e.getEntry(), nullptr);
    EXPECT_EQ(e.getProperty(TypeName::of<PIsoPosition>()), nullptr);
    // With no entry set the look-up gives null, so callers need not test getEntry() first.
    EXPECT_EQ(e.getEntryProperty(TypeName::of<PIsoPosition>()), nullptr);

    auto item = std::make_shared<PContainer>();
    auto state = std::make_shared<P2dPosition>();
    item->setProperties(list({Value(state)}).asArray());
    e.setEntry(item);
    EXPECT_EQ(e.getEntryProperty(TypeName::of<P2dPosition>()), state);  // without placements of its own
    e.setEntry(std::make_shared<object::PModel>());                     // not a container
    EXPECT_EQ(e.getEntryProperty(TypeName::of<P2dPosition>()), nullptr);

    e.addProperty(std::make_shared<P2dPosition>());
    e.addProperty(std::make_shared<PIsoPosition>());
    e.addProperty(std::make_shared<PIsoPosition>());
    // Three records were added but two are held: the second PIsoPosition did not add to the count,
    // so a type has one place in the list.
    EXPECT_EQ(e.getProperties()->size(), 2u);
    EXPECT_TRUE(e.getProperty(TypeName::of<PIsoPosition>()));
}

// A clone copies the numbers and starts without an owner, so it can be placed elsewhere without
// pointing back at the old container.
TEST_F(Records, PositionsCloneWithoutTheirOwner) {
    auto iso = std::make_shared<PIsoPosition>();
    iso->setPosX(1);
    iso->setPosY(2);
    iso->setPosZ(3);
    iso->setStackOrder(4);
    iso->setRotationState(5);
    iso->setOwner(std::make_shared<PContainer>());
    auto copy = std::dynamic_pointer_cast<PIsoPosition>(iso->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getOwner(), nullptr);
    EXPECT_EQ(copy->getRotationState(), 5);
    EXPECT_EQ(copy->getStackOrder(), 4);
    // Writing to the copy must leave the source at 1, which shows the two share no state for this
    // field.
    copy->setPosX(9);
    EXPECT_EQ(iso->getPosX(), 1);
    P2dPosition flat;
    flat.setPosY(-3);
    auto flatCopy = flat.clone();
    EXPECT_EQ(flatCopy->getPosY(), -3);
    // The clone of a flat position must be a P2dPosition itself, not a record of a shared base
    // class.
    EXPECT_EQ(flatCopy->qualifiedClassName(), P2dPosition::QUALIFIED_NAME);
    // sent without members, both read 0 everywhere
    for (const char* alias : {"PIsoPosition", "P2dPosition"}) {
        platform::amf::Bytes b = {0x0a, 0x03};
        // 0x0a marks an object; 0x03 says that its traits follow inline, with no members and none
        // added dynamically. The name length is shifted left with the low bit set for text that
        // follows inline: PIsoPosition has 12 letters, so 25 (0x19). One byte is enough up to 63
        // letters.
        b.push_back(static_cast<uint8_t>((std::strlen(alias) << 1) | 1));
        b.insert(b.end(), alias, alias + std::strlen(alias));
        auto d = platform::amf::decodeAmf3(b);
        ASSERT_TRUE(d.ok()) << d.error;
        // The qualified name carries a package in front, so just its tail, as long as the alias,
        // is compared.
        EXPECT_EQ(d.value.asRef()->qualifiedClassName().substr(d.value.asRef()->qualifiedClassName().size() - std::strlen(alias)), alias);
        EXPECT_EQ(d.value.asRefOf<platform::reflect::Record>()->getProperty("posX").toInt32(), 0);
    }
}

// Setting a tag stores a transformed number. The decoder goes through the same setter, so a tag
// changes again with each trip over the wire.
TEST_F(Records, SessionTagsAreTransformedByTheSetterAlsoOnTheWire) {
    PSession fresh;
    EXPECT_EQ(fresh.getTag(), -1);
    EXPECT_EQ(fresh.getInfo(), 0);
    EXPECT_FALSE(fresh.getToken().has_value());
    // Repeats the setter's arithmetic independently. The factor is widened to 64 bits first
    // because INT32_MIN or INT32_MAX times the prime would overflow an int; then the low 32 bits
    // are kept and masked.
    auto transform = [](int32_t v) {
        return static_cast<int32_t>(
            static_cast<uint32_t>(static_cast<int64_t>(v) * PSession::PRIME_NUM) & PSession::TAG_MODULUS);
    };
    struct Case {
        int32_t in;
    } cases[] = {{0}, {1}, {-1}, {123456789}, {INT32_MIN}, {INT32_MAX}};
    for (auto c : cases) {
        PSession s;
        s.setTag(c.in);
        EXPECT_EQ(s.getTag(), transform(c.in)) << c.in;
        // Results are not negative, so a tag that was set cannot be mistaken for the -1 of a fresh
        // session.
        EXPECT_GE(s.getTag(), 0);
    }
    PSession z;
    z.setTag(0);
    EXPECT_EQ(z.getTag(), 0);
    PSession twice;
    twice.setTag(5);
    // The setter is not idempotent: copying a tag by getter and setter transforms it a second
    // time.
    twice.setTag(twice.getTag());
    EXPECT_EQ(twice.getTag(), transform(transform(5)));

    // A received session: without a tag it reads -1, with one its transform;
    // sent back, it carries the transformed value.
    platform::amf::Bytes b = {0x0a, 0x13, 0x11};
    // In the header 0x13 means inline traits with one member, and 0x11 is the length of the name:
    // 8 letters, (8 << 1) | 1 = 17.
    for (char ch : std::string("PSession")) b.push_back(static_cast<uint8_t>(ch));
    // 0x07 is the length of "tag", (3 << 1) | 1; then 0x04 marks an integer and the last 0x07 is
    // its value, 7.
    b.insert(b.end(), {0x07, 't', 'a', 'g', 0x04, 0x07});
    auto d = platform::amf::decodeAmf3(b);
    ASSERT_TRUE(d.ok()) << d.error;
    auto s = d.value.asRefOf<PSession>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getTag(), transform(7));
    auto back = platform::amf::decodeAmf3(platform::amf::encodeAmf3(d.value));
    // the stored (transformed) tag goes out; read back, the setter applies once more
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value.asRefOf<PSession>()->getTag(), transform(transform(7)));
    // With 0x03 in place of 0x13 the object has no members, so the setter does not run and the
    // default -1 stays.
    platform::amf::Bytes missing = {0x0a, 0x03, 0x11};
    for (char ch : std::string("PSession")) missing.push_back(static_cast<uint8_t>(ch));
    auto m = platform::amf::decodeAmf3(missing);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.value.asRefOf<PSession>()->getTag(), -1);
}

TEST_F(Records, TransportRecordsKeepWhatArrives) {
    transportHttpService::PError e;
    e.setSeverity(std::string("SEV_9_UNKNOWN"));
    // The severity is kept as plain text and not checked against known names, so an unknown one
    // reaches the reader unchanged.
    EXPECT_EQ(*e.getSeverity(), "SEV_9_UNKNOWN");
    EXPECT_EQ(e.getCode(), 0);
    registry::PRegistry r;
    EXPECT_EQ(r.getService(), nullptr);
    EXPECT_EQ(r.getSettings(), nullptr);
    EXPECT_FALSE(r.setProperty("service", Value(3)));  // a plain object or nothing
    EXPECT_TRUE(r.setProperty("service", Value::object({{"a", Value(1)}})));
    EXPECT_EQ(r.getService()->get("a").toInt32(), 1);
    object::PIcon icon;
    EXPECT_FALSE(icon.getIconName().has_value());
    EXPECT_EQ(icon.getPetHatDescriptorId(), 0);
}

TEST_F(Records, DecoratingPropertyWantsItsKeyOverridden) {
    DecoratingProperty d;
    try {
        (void)d.getDictionaryKey();
        // Reached just when the call above returns; without it a missing exception would pass
        // unnoticed.
        FAIL() << "no error";
    } catch (const platform::base::Error& e) {
        EXPECT_EQ(e.message(), "Method DecoratingProperty::getDictionaryKey() must be overriden");
    }
}

// Covers the other registry, which finds classes by qualified name; it is filled by
// registerRecordClasses, not by the aliases of SetUp.
TEST_F(Records, ClassesAreRegisteredWithTheirTypes) {
    auto& registry = platform::reflect::ClassRegistry::instance();
    utilities::pObjectLibrary::registerRecordClasses();
    const char* iso = "com.pomarly.utilities.pObjectLibrary.amf.object.containerEntryData.PIsoPosition";
    ASSERT_TRUE(registry.find(iso));
    EXPECT_TRUE(std::dynamic_pointer_cast<PIsoPosition>(registry.create(iso)));
    // Type questions are answered from names alone, for an interface and for a base class, with no
    // record made.
    EXPECT_TRUE(registry.isOfType(iso, ifaces::IPObject::QUALIFIED_NAME));
    EXPECT_TRUE(registry.isOfType(iso, object::PContainerEntryData::QUALIFIED_NAME));
    EXPECT_FALSE(registry.isOfType(iso, PContainer::QUALIFIED_NAME));
    // TearDown clears just the alias registry, so this test has to empty the class registry
    // itself.
    registry.resetForTests();
}
